#include "Captions.h"

#include "Palette.h"
#include "TextFit.h"

#include <QPainter>

#include <cstdio>

namespace draw {

namespace {

void warnIfOff(const QString& text, const QRect& ink, int left, int right, int top, int bottom)
{
    if (ink.left() != left || ink.right() != right || ink.top() != top || ink.bottom() != bottom)
        std::fprintf(stderr, "\"%s\" covers x %d-%d rows %d-%d instead of x %d-%d rows %d-%d\n", qPrintable(text),
                     ink.left(), ink.right(), ink.top(), ink.bottom(), left, right, top, bottom);
}

PlacedText placeWord(const FieldCaption& caption)
{
    // The word's own ink sets the size, descenders included, so every word
    // spans exactly its rows.
    TextTarget target{caption.left, caption.right, caption.top, caption.bottom - caption.top + 1, caption.word};
    PlacedText placed = fitText(caption.word, target);
    if (!caption.right && placed.ink.right() > wordLastColumn) {
        // Too long at its natural spacing: close it up to end in time.
        target.right = wordLastColumn;
        placed = fitText(caption.word, target);
    }
    warnIfOff(caption.word, placed.ink, caption.left, caption.right.value_or(placed.ink.right()), caption.top,
              caption.bottom);
    return placed;
}

PlacedText placeDigit(const FieldCaption& caption, const PlacedText& word)
{
    // Every number is drawn at one size, as tall as the word's capital.
    const int capHeight = inkBounds(word.font, caption.word.left(1)).height();
    const TextTarget target{digitLeft, digitRight, caption.top, capHeight, QStringLiteral("8")};
    PlacedText placed = fitText(caption.digit, target);
    if (!QRect(QPoint(digitLeft, caption.top), QPoint(digitRight, caption.top + capHeight - 1)).contains(placed.ink))
        warnIfOff(caption.digit, placed.ink, digitLeft, digitRight, caption.top, caption.top + capHeight - 1);
    return placed;
}

}  // namespace

void paintFieldCaptions(QImage& canvas, const QVector<FieldCaption>& captions)
{
    QPainter painter(&canvas);
    for (const FieldCaption& caption : captions) {
        const PlacedText word = placeWord(caption);
        drawText(painter, word, palette::text);
        if (!caption.digit.isEmpty())
            drawText(painter, placeDigit(caption, word), palette::captionDigit);
    }
}

}  // namespace draw
