/*
 * Draws each group's frame in a fixed order: the caption is placed first, because its measured ink
 * decides where the top line breaks, then come the glow and line, the ball, and last the text. The
 * steps share only the canvas. Each ends its own QPainter before the next begins, since a QImage
 * takes one active painter at a time.
 */
#include "Frames.h"

#include "Mask.h"
#include "Palette.h"
#include "TextFit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace draw {

namespace {

constexpr double cornerRadius = 5.0;
constexpr int ballWidth = 5;
constexpr int ballToText = 3;   // empty columns between ball and caption
constexpr int breakMargin = 3;  // empty columns where the line stops and resumes
constexpr float glowOpacity = 0.75f;

// Caption letters are as tall as the field captions' capitals.
constexpr int captionCapHeight = 7;

QPainterPath outline(const QRect& frame)
{
    // Through the centres of the edge pixels, so the straight runs are exactly
    // one pixel wide.
    QPainterPath path;
    // For a frame from column 9 to 200, QRectF runs from 9 to 201, so the path lies at 9.5 and
    // 200.5 and the pen fills columns 9 and 200.
    path.addRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    return path;
}

int ballLeft(const Group& group)
{
    return group.captionLeft - ballToText - ballWidth;
}

QRegion outsideCaptionBreak(const QSize& canvas, const Group& group, const PlacedText& caption)
{
    // A caption starting at column 30 has its ball at 22-26, so the gap opens at 19; ink ending at
    // 129 closes it at 132.
    const int left = ballLeft(group) - breakMargin;
    const int right = caption.ink.right() + breakMargin;
    // Four rows either side exceed the two that the blurred glow reaches, so none of it shows
    // behind the caption.
    const QRect gap(QPoint(left, group.frame.top() - 4), QPoint(right, group.frame.top() + 4));
    return QRegion(QRect(QPoint(0, 0), canvas)).subtracted(gap);
}

PlacedText placeCaption(const Group& group)
{
    // Starting three rows above the line centres the seven-row capitals on it: rows 53-59 for a
    // line on row 56.
    TextTarget target{group.captionLeft, group.captionRight, group.frame.top() - captionCapHeight / 2,
                      captionCapHeight, QStringLiteral("Н")};
    PlacedText placed = fitText(group.caption, target);
    if (placed.ink.left() != group.captionLeft || placed.ink.right() != group.captionRight)
        std::fprintf(stderr, "caption \"%s\" covers x %d-%d instead of %d-%d\n", qPrintable(group.caption),
                     placed.ink.left(), placed.ink.right(), group.captionLeft, group.captionRight);
    return placed;
}

void paintGlowAndLine(QImage& canvas, const Group& group, const QRegion& clip)
{
    const QPainterPath path = outline(group.frame);
    Mask glow = Mask::painted(canvas.size(), [&](QPainter& p) {
        p.setPen(QPen(Qt::white, 1.0));
        p.drawPath(path);
    });
    // Across a straight run, two passes give 1/9, 2/9, 3/9, 2/9, 1/9; tripling makes that 1/3,
    // 2/3, 1, 2/3, 1/3.
    glow.boxBlur(1);
    glow.boxBlur(1);
    glow.scale(3.0f);  // a blurred one-pixel line peaks at a third

    QPainter painter(&canvas);
    painter.setClipRegion(clip);
    painter.drawImage(0, 0, glow.tinted(palette::glow, glowOpacity));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette::frameLine, 1.0));
    painter.drawPath(path);
}

void paintBall(QImage& canvas, const Group& group)
{
    const QPointF centre(ballLeft(group) + ballWidth / 2.0, group.frame.top() + 0.5);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::ballRim);
    painter.drawEllipse(centre, ballWidth / 2.0, ballWidth / 2.0);
    // The highlight sits half a pixel up and left of the ball's centre.
    QRadialGradient core(centre - QPointF(0.5, 0.5), 1.9);
    core.setColorAt(0.0, QColor(70, 110, 200));
    core.setColorAt(1.0, palette::ballCore);
    painter.setBrush(core);
    painter.drawEllipse(centre, 1.75, 1.75);
}

}  // namespace

void paintFrames(QImage& canvas, const QVector<Group>& groups)
{
    for (const Group& group : groups) {
        const PlacedText caption = placeCaption(group);
        paintGlowAndLine(canvas, group, outsideCaptionBreak(canvas.size(), group, caption));
        paintBall(canvas, group);
        QPainter painter(&canvas);
        drawText(painter, caption, palette::text);
    }
}

}  // namespace draw
