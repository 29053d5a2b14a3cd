#pragma once
// Small lettering placed by its ink, not by its font box: the layout says
// which pixel columns and rows a caption covers, so the font size is chosen
// by the height of the ink and, where the width is fixed too, whole pixels
// are added to or taken from the gaps between letters until the ink spans
// exactly those columns. Hinted glyphs stay on the pixel grid that way;
// stretched or fractionally spaced ones come out unevenly spaced.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

class QPainter;

namespace draw {

struct TextTarget {
    int left;                  // first column of ink
    std::optional<int> right;  // last column of ink, when fixed
    int top;                   // first row of the reference's ink
    int height;                // ink height of the reference, in rows
    QString reference;         // letters that set the height, e.g. a capital
};

struct PlacedText {
    QString text;
    QFont font;
    QVector<int> advances;  // x of each letter relative to the origin
    QPoint origin;          // left end of the baseline
    QRect ink;              // pixels with visible ink, in canvas coordinates
};

// Pixels whose coverage reaches a quarter, for text drawn at (0, 0) with the
// font's own spacing.
QRect inkBounds(const QFont& font, const QString& text);

PlacedText fitText(const QString& text, const TextTarget& target);

void drawText(QPainter& painter, const PlacedText& placed, const QColor& colour);

}  // namespace draw
