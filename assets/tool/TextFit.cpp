#include "TextFit.h"

#include "Fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace draw {

namespace {

constexpr int inkThreshold = 64;  // a quarter of full coverage

QVector<int> naturalAdvances(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QVector<int> advances;
    for (int i = 0; i < text.size(); ++i)
        advances.append(metrics.horizontalAdvance(text.left(i)));
    return advances;
}

void drawLetters(QPainter& painter, const QFont& font, const QString& text, const QVector<int>& advances,
                 QPoint origin)
{
    painter.setFont(font);
    for (int i = 0; i < text.size(); ++i)
        painter.drawText(origin + QPoint(advances[i], 0), QString(text[i]));
}

QRect inkOf(const QFont& font, const QString& text, const QVector<int>& advances)
{
    const QFontMetrics metrics(font);
    const int pad = metrics.height();
    const int width = (advances.isEmpty() ? 0 : advances.last()) + metrics.horizontalAdvance(text.right(1));
    const QPoint origin(pad, pad + metrics.ascent());
    QImage image(QSize(width + 2 * pad, metrics.height() + 2 * pad), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        drawLetters(painter, font, text, advances, origin);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= inkThreshold)
                ink |= QRect(x, y, 1, 1);
    }
    return ink.translated(-origin);
}

// Every size at which the reference's ink is exactly as tall as asked, or
// the nearest size when none is.
QVector<int> sizesOfHeight(const TextTarget& target)
{
    QVector<int> exact;
    int nearest = 0;
    int nearestMiss = 1 << 30;
    for (int size = 5; size <= 64; ++size) {
        const int miss = std::abs(inkBounds(sansFont(size), target.reference).height() - target.height);
        if (miss == 0)
            exact.append(size);
        if (miss < nearestMiss) {
            nearest = size;
            nearestMiss = miss;
        }
    }
    return exact.isEmpty() ? QVector<int>{nearest} : exact;
}

// Where one letter's ink lies on each row, relative to its origin.
struct Profile {
    int top = 0;               // row of the first entry, relative to the baseline
    QVector<int> left, right;  // first and last inked column per row; -1 where blank
    QRect ink;
};

Profile profileOf(const QFont& font, QChar letter)
{
    const QFontMetrics metrics(font);
    const int pad = metrics.height();
    const QPoint origin(pad, pad + metrics.ascent());
    QImage image(QSize(metrics.horizontalAdvance(letter) + 2 * pad, metrics.height() + 2 * pad),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setFont(font);
        painter.drawText(origin, QString(letter));
    }
    Profile profile;
    profile.top = -origin.y();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= inkThreshold) {
                if (first < 0)
                    first = x - origin.x();
                last = x - origin.x();
                profile.ink |= QRect(x - origin.x(), y - origin.y(), 1, 1);
            }
        profile.left.append(first);
        profile.right.append(last);
    }
    return profile;
}

// The space between a letter and the next one that has ink. `blank` counts
// the empty columns between their ink boxes; `optical` averages the distance
// over the rows both letters ink, so that two round letters, which touch only
// at their middles, read as farther apart than two upright stems.
struct Gap {
    int letter;  // index of the letter after the gap; moving it widens the gap
    int blank;
    double optical;
    bool space;
    int changes = 0;
};

double opticalDistance(const Profile& a, int advanceA, const Profile& b, int advanceB, int blank)
{
    double sum = 0;
    int rows = 0;
    for (int row = 0; row < a.left.size() && row < b.left.size(); ++row)
        if (a.right[row] >= 0 && b.left[row] >= 0) {
            sum += (advanceB + b.left[row]) - (advanceA + a.right[row]) - 1;
            ++rows;
        }
    return rows > 0 ? sum / rows : blank;
}

QVector<Gap> gapsBetweenLetters(const QFont& font, const QString& text, const QVector<int>& advances)
{
    QVector<Gap> gaps;
    Profile previous;
    int previousAdvance = 0;
    bool previousSeen = false, spaceSince = false;
    for (int i = 0; i < text.size(); ++i) {
        const Profile profile = profileOf(font, text[i]);
        if (profile.ink.isEmpty()) {
            spaceSince = true;
            continue;
        }
        if (previousSeen) {
            const int blank = advances[i] + profile.ink.left() - (previousAdvance + previous.ink.right()) - 1;
            gaps.append({i, blank, opticalDistance(previous, previousAdvance, profile, advances[i], blank), spaceSince});
        }
        previous = profile;
        previousAdvance = advances[i];
        previousSeen = true;
        spaceSince = false;
    }
    return gaps;
}

// Adds `extra` whole pixels (or takes them away) one at a time, each to the
// gap that looks tightest (or from the one that looks widest), so that the
// spacing evens out; among equals the pixels are spread along the word. Word
// spaces and letters never close up completely.
QVector<int> spread(const QFont& font, const QString& text, QVector<int> advances, int extra)
{
    QVector<Gap> gaps = gapsBetweenLetters(font, text, advances);
    if (gaps.isEmpty() || extra == 0)
        return advances;
    const int step = extra > 0 ? 1 : -1;
    const int count = std::abs(extra);
    for (int k = 0; k < count; ++k) {
        const double ideal = (k + 0.5) * gaps.size() / count;
        int chosen = -1;
        auto better = [&](const Gap& a, int ai, const Gap& b, int bi) {
            // A word space reads right about two columns wider than a letter gap.
            const double widthA = (a.space ? a.optical - 2.0 : a.optical) * step;
            const double widthB = (b.space ? b.optical - 2.0 : b.optical) * step;
            if (std::abs(widthA - widthB) > 0.25)
                return widthA < widthB;
            if (a.changes != b.changes)
                return a.changes < b.changes;
            return std::abs(ai + 0.5 - ideal) < std::abs(bi + 0.5 - ideal);
        };
        for (int g = 0; g < gaps.size(); ++g) {
            if (step < 0 && gaps[g].blank <= (gaps[g].space ? 2 : 1))
                continue;
            if (chosen < 0 || better(gaps[g], g, gaps[chosen], chosen))
                chosen = g;
        }
        if (chosen < 0)
            break;
        gaps[chosen].blank += step;
        gaps[chosen].optical += step;
        gaps[chosen].changes += 1;
        for (int i = gaps[chosen].letter; i < advances.size(); ++i)
            advances[i] += step;
    }
    return advances;
}

struct Fit {
    QFont font;
    QVector<int> advances;
};

// The font and spacing that make the ink exactly as wide as asked: the
// largest fitting size first, pixels spread to make up the difference; only
// when spreading cannot (the letters would touch) are the letters narrowed
// or widened a little as well.
Fit fitWidth(const QString& text, const QVector<int>& sizes, int width)
{
    std::optional<Fit> nearest;
    int nearestMiss = 1 << 30;
    for (int step = 0; step <= 30; ++step)
        for (int stretch : {100 - step, 100 + step})
            for (int i = static_cast<int>(sizes.size()) - 1; i >= 0; --i) {
                QFont font = sansFont(sizes[i]);
                font.setStretch(stretch);
                const QVector<int> natural = naturalAdvances(font, text);
                const QVector<int> advances = spread(font, text, natural, width - inkOf(font, text, natural).width());
                const int miss = std::abs(inkOf(font, text, advances).width() - width);
                if (miss == 0)
                    return {font, advances};
                if (miss < nearestMiss) {
                    nearest = Fit{font, advances};
                    nearestMiss = miss;
                }
            }
    return *nearest;
}

// A lone glyph has no gaps to spread into: one too wide is narrowed, one too
// narrow is centred in its columns.
Fit fitGlyph(const QString& glyph, int size, int width, int* indent)
{
    QFont font = sansFont(size);
    for (int stretch = 100; stretch >= 70 && inkBounds(font, glyph).width() > width; --stretch)
        font.setStretch(stretch);
    *indent = std::max(0, (width - inkBounds(font, glyph).width() + 1) / 2);
    return {font, naturalAdvances(font, glyph)};
}

}  // namespace

QRect inkBounds(const QFont& font, const QString& text)
{
    return inkOf(font, text, naturalAdvances(font, text));
}

PlacedText fitText(const QString& text, const TextTarget& target)
{
    // Without a fixed width the largest fitting size reads best.
    const QVector<int> sizes = sizesOfHeight(target);
    int indent = 0;
    Fit fit{sansFont(sizes.last()), naturalAdvances(sansFont(sizes.last()), text)};
    if (target.right) {
        const int width = *target.right - target.left + 1;
        fit = text.size() == 1 ? fitGlyph(text, sizes.last(), width, &indent) : fitWidth(text, sizes, width);
    }

    const QRect ink = inkOf(fit.font, text, fit.advances);
    const QRect referenceInk = inkBounds(fit.font, target.reference);
    const QPoint origin(target.left + indent - ink.left(), target.top - referenceInk.top());
    if (std::getenv("QUENLARK_DRAW_VERBOSE"))
        std::fprintf(stderr, "%s: %dpx\n", qPrintable(text), fit.font.pixelSize());
    return {text, fit.font, fit.advances, origin, ink.translated(origin)};
}

void drawText(QPainter& painter, const PlacedText& placed, const QColor& colour)
{
    painter.save();
    painter.setPen(colour);
    drawLetters(painter, placed.font, placed.text, placed.advances, placed.origin);
    painter.restore();
}

}  // namespace draw
