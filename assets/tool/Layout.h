#pragma once
// Where everything on the skin sits. Rectangles are built from inclusive pixel
// corners (QRect(QPoint, QPoint)), so right() and bottom() are the last pixels
// that belong to them, exactly as the window's layout names its ranges.

#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

namespace draw {

// The skin is larger than the window; only the top-left part is ever seen.
inline constexpr QSize skinSize{720, 499};
inline constexpr QRect visibleArea{0, 0, 718, 431};

struct Notch {
    QPointF centre;  // in continuous coordinates (pixel x covers [x, x+1))
    double radius;
};

struct Panel {
    QRect box;
    std::optional<Notch> notch;
};

struct Group {
    QString caption;
    int captionLeft;   // first column of caption ink
    int captionRight;  // last column of caption ink
    QRect frame;       // the frame line runs along this rectangle's edge pixels
    QVector<Panel> panels;
};

struct FieldCaption {
    QString digit;  // empty when the caption has no number
    QString word;
    int left;                  // first column of the word's ink
    int top;                   // first row of the word's ink
    int bottom;                // last row of the word's ink
    std::optional<int> right;  // last column, when the layout fixes it
};

QVector<Group> groups();
QVector<FieldCaption> fieldCaptions();

// Columns of the red-orange numbers in front of the field captions, and the
// last column a caption's word may reach (the fields start at x 68).
inline constexpr int digitLeft = 21;
inline constexpr int digitRight = 24;
inline constexpr int wordLastColumn = 61;

// Title and paper plane at the top left.
inline constexpr int titleLeft = 73;
inline constexpr int titleTop = 10;
inline constexpr int titleBottom = 29;
inline constexpr int titleTrailEnd = 10;  // where the dark trail has faded out
inline constexpr int planeGap = 12;       // empty columns between title and plane
inline constexpr QSize planeSize{26, 27};
inline constexpr int planeTop = 9;

// Picture buttons: where their faces lie on the skin.
struct ButtonPlace {
    QString word;
    QString fileStem;
    QRect face;
    bool round;
};
QVector<ButtonPlace> buttonPlaces();

}  // namespace draw
