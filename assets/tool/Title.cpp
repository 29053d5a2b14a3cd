#include "Title.h"

#include "Fonts.h"
#include "Layout.h"
#include "Mask.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace draw {

namespace {

constexpr double boldening = 1.15;  // extra stroke width that turns regular letters bold
constexpr double outlineWidth = 0.7;
constexpr float trailOpacity = 0.85f;
constexpr int trailSampleWidth = 14;  // columns of the first letters that shape the trail
constexpr float reflectionOpacity = 0.3f;
constexpr double reflectionDepth = 10.0;
constexpr float inkThreshold = 0.25f;

struct Lettering {
    QPainterPath shape;  // the regular outlines, already scaled and placed
    double baseline;
};

// Letters scaled so that their bold ink spans the title rows exactly and
// starts at the title column.
Lettering letters()
{
    QFont font(sansFamily());
    font.setPixelSize(200);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, QStringLiteral("Quenlark"));

    const QRectF bounds = path.boundingRect();
    const double height = titleBottom - titleTop + 1;
    const double scale = (height - boldening) / bounds.height();
    QTransform place;
    place.translate(titleLeft + boldening / 2 - bounds.left() * scale, titleTop + boldening / 2 - bounds.top() * scale);
    place.scale(scale, scale);
    return {place.map(path), place.map(QPointF(0, 0)).y()};
}

Mask letterMask(QSize size, const QPainterPath& shape, double extraWidth)
{
    return Mask::painted(size, [&](QPainter& p) {
        p.setPen(QPen(Qt::white, boldening + extraWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(shape);
    });
}

QRect inkOf(const Mask& mask)
{
    QRect ink;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x, y) >= inkThreshold)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Dark streaks running left from the letters: each row is as dark as the
// first letters are dense on it, fading to nothing at the trail's end.
Mask trail(const Mask& silhouette)
{
    Mask streaks(silhouette.width(), silhouette.height());
    for (int y = 0; y < silhouette.height(); ++y) {
        int firstInk = -1;
        for (int x = 0; x < silhouette.width() && firstInk < 0; ++x)
            if (silhouette.at(x, y) > 0.02f)
                firstInk = x;
        if (firstInk < 0)
            continue;
        float density = 0.0f;
        for (int d = 0; d < trailSampleWidth; ++d)
            density += silhouette.at(firstInk + d, y);
        density = std::min(1.0f, 1.5f * density / trailSampleWidth);
        for (int x = titleTrailEnd; x < firstInk; ++x) {
            const float along = static_cast<float>(x - titleTrailEnd) / static_cast<float>(titleLeft - titleTrailEnd);
            streaks.set(x, y, density * std::pow(std::min(along, 1.0f), 1.4f));
        }
    }
    streaks.boxBlur(1);
    streaks.boxBlur(1);
    return streaks;
}

Mask reflection(const Mask& letters, double baseline)
{
    Mask mirrored(letters.width(), letters.height());
    const int first = static_cast<int>(std::ceil(baseline)) + 1;
    for (int y = first; y < first + static_cast<int>(reflectionDepth); ++y) {
        const double fade = 1.0 - (y - baseline) / reflectionDepth;
        const int source = static_cast<int>(std::lround(2.0 * baseline - y - 1));
        for (int x = 0; x < letters.width(); ++x)
            mirrored.set(x, y, letters.at(x, source) * static_cast<float>(std::max(fade, 0.0)));
    }
    mirrored.boxBlur(1);
    return mirrored;
}

void paintPlane(QPainter& painter, QPoint topLeft)
{
    // Nose to the top right, one wing swept back to the left, the tail at the
    // bottom, and the crease from the nose down the middle.
    auto at = [topLeft](double x, double y) { return QPointF(topLeft.x() + x, topLeft.y() + y); };
    const QPointF nose = at(25.4, 0.6), wing = at(0.6, 10.6), fold = at(9.6, 15.4), tail = at(13.6, 26.4),
                  tuck = at(12.0, 19.6);
    QPainterPath plane;
    plane.moveTo(nose);
    plane.lineTo(wing);
    plane.lineTo(fold);
    plane.lineTo(tail);
    plane.closeSubpath();
    plane.moveTo(fold);
    plane.lineTo(nose);
    plane.moveTo(fold);
    plane.lineTo(tuck);
    painter.setPen(QPen(palette::plane, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(plane);
}

void report(const QRect& ink)
{
    if (ink.left() != titleLeft || ink.top() != titleTop || ink.bottom() != titleBottom)
        std::fprintf(stderr, "title covers x %d-%d rows %d-%d\n", ink.left(), ink.right(), ink.top(), ink.bottom());
}

}  // namespace

void paintTitle(QImage& canvas)
{
    const Lettering title = letters();
    const Mask black = letterMask(canvas.size(), title.shape, 0.0);
    const Mask outlined = letterMask(canvas.size(), title.shape, 2 * outlineWidth);
    const QRect ink = inkOf(black);
    report(ink);

    QPainter painter(&canvas);
    painter.drawImage(0, 0, trail(outlined).tinted(palette::titleTrail, trailOpacity));
    painter.drawImage(0, 0, reflection(black, title.baseline).tinted(palette::text, reflectionOpacity));
    painter.drawImage(0, 0, outlined.tinted(Qt::white, 1.0f));
    painter.drawImage(0, 0, black.tinted(palette::text, 1.0f));

    painter.setRenderHint(QPainter::Antialiasing);
    paintPlane(painter, QPoint(ink.right() + planeGap + 1, planeTop));
}

}  // namespace draw
