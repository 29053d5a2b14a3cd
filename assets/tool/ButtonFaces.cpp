#include "ButtonFaces.h"

#include "Fonts.h"
#include "Mask.h"
#include "Palette.h"
#include "TextFit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace draw {

namespace {

// The word, in white with a dark-red shadow, centred on the given point by
// its ink; a pressed button's word sits one pixel lower and to the right.
void paintWord(QPainter& painter, const QString& word, QPointF centre, ButtonLook look)
{
    QFont font = sansFont(9);
    font.setBold(true);
    const QRect ink = inkBounds(font, word);
    QPoint origin(static_cast<int>(std::floor(centre.x() - ink.width() / 2.0)) - ink.left(),
                  static_cast<int>(std::floor(centre.y() - ink.height() / 2.0)) - ink.top());
    if (look == ButtonLook::Pressed)
        origin += QPoint(1, 1);
    painter.setFont(font);
    painter.setPen(QColor(96, 0, 0, 170));
    painter.drawText(origin + QPoint(0, 1), word);
    painter.setPen(palette::buttonText);
    painter.drawText(origin, word);
}

QColor shade(const QColor& colour, double factor)
{
    return QColor::fromRgbF(colour.redF() * factor, colour.greenF() * factor, colour.blueF() * factor);
}

void paintRoundedButton(QPainter& painter, QSizeF size, ButtonLook look)
{
    const bool pressed = look == ButtonLook::Pressed;
    // The face is one row taller than the control shows; that row carries the
    // button's soft shadow on the skin.
    const QRectF body(0.5, 0.5, size.width() - 1.0, size.height() - 2.0);
    QPainterPath outline;
    outline.addRoundedRect(body, 4.0, 4.0);

    if (!pressed)
        painter.fillPath(outline.translated(0.0, 1.0), QColor(0, 0, 0, 70));

    const double depth = pressed ? 0.82 : 1.0;
    QLinearGradient fill(0, body.top(), 0, body.bottom());
    fill.setColorAt(0.0, shade(QColor(238, 64, 54), depth));
    fill.setColorAt(0.45, shade(palette::buttonRed, depth));
    fill.setColorAt(1.0, shade(QColor(168, 14, 10), depth));
    painter.setPen(QPen(shade(palette::buttonRedDark, pressed ? 0.8 : 1.0), 1.0));
    painter.setBrush(fill);
    painter.drawPath(outline);

    // Bevel: light along the top and dark along the bottom when raised,
    // the other way round when pressed in.
    const QColor light = palette::buttonHighlight, dark = shade(palette::buttonRedDark, 0.9);
    const double left = body.left() + 3.0, right = body.right() - 3.0;
    painter.setPen(QPen(pressed ? dark : light, 1.0));
    painter.drawLine(QPointF(left, body.top() + 1.0), QPointF(right, body.top() + 1.0));
    painter.setPen(QPen(pressed ? shade(light, 0.85) : dark, 1.0));
    painter.drawLine(QPointF(left, body.bottom() - 1.0), QPointF(right, body.bottom() - 1.0));
}

void paintRoundButton(QImage& face, const QString& word, ButtonLook look)
{
    const bool pressed = look == ButtonLook::Pressed;
    const QPointF centre(face.width() / 2.0, face.height() / 2.0);
    const double radius = face.width() / 2.0 - 1.5;

    // Soft shadow below and to the right, kept clear of the square's corners.
    if (!pressed) {
        Mask shadow = Mask::painted(face.size(), [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(centre + QPointF(0.6, 1.0), radius, radius);
        });
        shadow.boxBlur(1);
        QPainter(&face).drawImage(0, 0, shadow.tinted(QColor(0, 16, 24), 0.55f));
    }

    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const double depth = pressed ? 0.8 : 1.0;
    QRadialGradient fill(centre + QPointF(-4.0, -6.0), radius * 1.35);
    fill.setColorAt(0.0, shade(QColor(246, 84, 70), depth));
    fill.setColorAt(0.55, shade(palette::buttonRed, depth));
    fill.setColorAt(1.0, shade(QColor(140, 8, 6), depth));
    painter.setPen(QPen(shade(palette::buttonRedDark, pressed ? 0.8 : 1.0), 1.0));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);

    // A gloss over the upper half when raised; a dark rim at the top when
    // pressed in.
    if (!pressed) {
        QLinearGradient gloss(0, centre.y() - radius, 0, centre.y());
        gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gloss);
        painter.drawEllipse(QRectF(centre.x() - radius * 0.72, centre.y() - radius + 1.5, radius * 1.44, radius * 0.95));
    } else {
        painter.setPen(QPen(QColor(70, 0, 0, 120), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(centre.x() - radius + 1.2, centre.y() - radius + 1.2, 2 * radius - 2.4, 2 * radius - 2.4),
                        30 * 16, 120 * 16);
    }
    paintWord(painter, word, centre, look);
}

}  // namespace

QImage buttonFace(const QImage& skin, const ButtonPlace& place, ButtonLook look)
{
    QImage face = skin.copy(place.face).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (place.round) {
        paintRoundButton(face, place.word, look);
    } else {
        QPainter painter(&face);
        painter.setRenderHint(QPainter::Antialiasing);
        paintRoundedButton(painter, face.size(), look);
        paintWord(painter, place.word, QPointF(face.width() / 2.0, (face.height() - 1) / 2.0), look);
    }
    return face.convertToFormat(QImage::Format_RGB32);
}

}  // namespace draw
