#include "Icon.h"

#include "Mask.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace draw {

namespace {

// Everything is laid out on a 128-unit square and scaled to the size asked.
constexpr double designSize = 128.0;

struct Envelope {
    QPointF centre;
    QSizeF size;
    double angle;  // degrees, clockwise
};

// The back envelope shows its flaps; the front one its address side.
const Envelope back{QPointF(54, 46), QSizeF(88, 58), -14.0};
const Envelope front{QPointF(70, 77), QSizeF(96, 64), 9.0};

// Sizes of the small details, in design units, never thinner than what one
// pixel of the finished icon can show.
struct Detail {
    double pixel;       // one pixel of the icon in design units
    double band;        // width of the striped border
    double stripe;      // width of one coloured stripe
    bool whiteStripes;  // room for white between the red and blue
    int addressLines;
    bool wavyAddress;
    bool labelLettering;
};

Detail detailFor(int size)
{
    const double pixel = designSize / size;
    const bool small = size < 32;
    return {pixel,
            std::max(8.0, (small ? 1.6 : 2.2) * pixel),
            std::max(4.0, (small ? 2.0 : 1.5) * pixel),
            !small,
            size < 24 ? 1 : small ? 2
                                  : 3,
            size >= 48,
            size >= 48};
}

QRectF bodyOf(const Envelope& envelope)
{
    return QRectF(-envelope.size.width() / 2, -envelope.size.height() / 2, envelope.size.width(),
                  envelope.size.height());
}

void enter(QPainter& painter, const Envelope& envelope)
{
    painter.translate(envelope.centre);
    painter.rotate(envelope.angle);
}

QPainterPath outline(const Envelope& envelope)
{
    QPainterPath path;
    path.addRoundedRect(bodyOf(envelope), 2.5, 2.5);
    return path;
}

void paintShadow(QPainter& painter, int size, const Envelope& envelope, const Detail& detail)
{
    const double scale = size / designSize;
    Mask shadow = Mask::painted(QSize(size, size), [&](QPainter& p) {
        p.scale(scale, scale);
        p.translate(0.7 * detail.pixel, 1.1 * detail.pixel);
        enter(p, envelope);
        p.fillPath(outline(envelope), Qt::white);
    });
    // At the smallest size a blurred shadow would reach the icon's corners.
    shadow.boxBlur(size < 24 ? 0 : std::max(1, size / 40));
    painter.save();
    painter.resetTransform();
    painter.drawImage(0, 0, shadow.tinted(QColor(0, 12, 30), size < 32 ? 0.3f : 0.4f));
    painter.restore();
}

void paintPaper(QPainter& painter, const Envelope& envelope, const Detail& detail)
{
    painter.setPen(QPen(QColor(150, 160, 176), std::max(0.8, 0.7 * detail.pixel)));
    painter.setBrush(palette::paper);
    painter.drawPath(outline(envelope));
}

void paintFlaps(QPainter& painter, const Envelope& envelope, const Detail& detail)
{
    const QRectF body = bodyOf(envelope);
    const QPointF meet(0, body.height() * 0.08);
    QPainterPath lower;
    lower.moveTo(body.bottomLeft());
    lower.lineTo(meet + QPointF(0, body.height() * 0.1));
    lower.lineTo(body.bottomRight());
    lower.closeSubpath();
    painter.fillPath(lower, palette::paperShade);

    painter.setPen(QPen(QColor(160, 172, 190), std::max(1.0, 0.8 * detail.pixel), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath top;
    top.moveTo(body.topLeft() + QPointF(1.5, 1.5));
    top.lineTo(meet);
    top.lineTo(body.topRight() + QPointF(-1.5, 1.5));
    painter.drawPath(top);
}

// Red and blue diagonal stripes round the edge, with white between them
// where the icon is large enough to show it.
void paintStripes(QPainter& painter, const Envelope& envelope, const Detail& detail)
{
    const QRectF body = bodyOf(envelope);
    QPainterPath band;
    band.addRoundedRect(body, 2.5, 2.5);
    QPainterPath inner;
    inner.addRect(body.adjusted(detail.band, detail.band, -detail.band, -detail.band));
    band = band.subtracted(inner);

    const double gap = detail.whiteStripes ? detail.stripe * 0.7 : 0.0;
    const double period = 2 * (detail.stripe + gap);
    const double reach = body.width() + body.height();

    painter.save();
    painter.setClipPath(band, Qt::IntersectClip);
    painter.rotate(45.0);
    painter.setPen(Qt::NoPen);
    for (double x = -reach; x < reach; x += period) {
        painter.fillRect(QRectF(x, -reach, detail.stripe, 2 * reach), palette::airMailRed);
        painter.fillRect(QRectF(x + detail.stripe + gap, -reach, detail.stripe, 2 * reach), palette::airMailBlue);
    }
    painter.restore();
}

// A stretch of joined-up writing: a prolate cycloid, whose small loops at
// the top read as quickly written letters, with letter heights that vary.
void addScrawl(QPainterPath& path, QPointF start, double length, double height, int seed)
{
    const double letter = height * 0.8;
    const int letters = std::max(1, static_cast<int>(length / letter));
    const int steps = letters * 12;
    const double full = 2.0 * M_PI * letters;
    for (int i = 0; i <= steps; ++i) {
        const double u = full * i / steps;
        const double rise = 0.75 + 0.25 * std::sin(u * 0.37 + seed) + 0.2 * std::sin(u * 0.11 + 2.0 * seed);
        const double x = start.x() + letter * u / (2.0 * M_PI) + letter * 0.3 * std::sin(u);
        const double y = start.y() - height * rise * (0.5 - 0.5 * std::cos(u));
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
}

// A few lines of handwriting; at the small sizes, plain strokes.
void paintAddress(QPainter& painter, const Envelope& envelope, const Detail& detail)
{
    const QRectF body = bodyOf(envelope);
    const double left = body.left() + body.width() * 0.42;
    const double spacing = body.height() * (detail.addressLines == 2 ? 0.2 : 0.15);
    const double firstRow = body.top() + body.height() * (detail.addressLines == 3 ? 0.52 : 0.6);
    const double width = std::max(1.4, 1.0 * detail.pixel);

    painter.setPen(QPen(palette::ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (int line = 0; line < detail.addressLines; ++line) {
        const double y = firstRow + line * spacing;
        const double length = body.right() - detail.band - 4.0 - left - line * body.width() * 0.06;
        QPainterPath stroke;
        if (detail.wavyAddress) {
            // Two words per line, the first one shorter.
            const double firstWord = length * (0.38 + 0.06 * line);
            addScrawl(stroke, QPointF(left, y), firstWord, 5.0, line);
            addScrawl(stroke, QPointF(left + firstWord + 4.0, y), length - firstWord - 4.0, 5.0, line + 5);
        } else {
            stroke.moveTo(left, y);
            stroke.lineTo(left + length, y);
        }
        painter.drawPath(stroke);
    }
}

void paintAirMailLabel(QPainter& painter, const Envelope& envelope, const Detail& detail)
{
    const QRectF body = bodyOf(envelope);
    const QRectF label(body.left() + detail.band + 3.0, body.top() + detail.band + 3.0, body.width() * 0.3,
                       std::max(10.0, 1.6 * detail.pixel));
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::airMailBlue);
    painter.drawRoundedRect(label, 1.2, 1.2);
    if (detail.labelLettering) {
        painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        const double y = label.center().y();
        painter.drawLine(QPointF(label.left() + 4.0, y), QPointF(label.right() - 4.0, y));
    }
}

}  // namespace

QImage iconImage(int size)
{
    const Detail detail = detailFor(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / designSize, size / designSize);

        paintShadow(painter, size, back, detail);
        painter.save();
        enter(painter, back);
        paintPaper(painter, back, detail);
        paintFlaps(painter, back, detail);
        painter.restore();

        paintShadow(painter, size, front, detail);
        painter.save();
        enter(painter, front);
        paintPaper(painter, front, detail);
        paintStripes(painter, front, detail);
        paintAddress(painter, front, detail);
        paintAirMailLabel(painter, front, detail);
        painter.restore();
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace draw
