#pragma once
// Colours of the artwork. The ones the window's layout names by value come
// first; the rest are brush work.

#include <QColor>

namespace draw::palette {

// Background gradient, sampled at the window's corners and in the middle.
inline const QColor bottomLeft{18, 76, 96};      // at (2, 430)
inline const QColor topLeft{121, 155, 165};      // at (2, 2)
inline const QColor middle{132, 162, 172};       // at (300, 290)
inline const QColor bottomRight{148, 177, 191};  // at (717, 430)
inline const QColor topRight{255, 255, 255};     // at (717, 2)

inline const QColor frameLine{9, 120, 165};
inline const QColor panelInner{235, 255, 158};
inline const QColor panelEdge{249, 255, 221};
inline const QColor captionDigit{255, 67, 3};

inline const QColor text{0, 0, 0};
inline const QColor titleTrail{8, 30, 40};
inline const QColor plane{214, 24, 24};
inline const QColor glow{255, 255, 255};
inline const QColor ballCore{16, 42, 128};
inline const QColor ballRim{206, 226, 255};

inline const QColor buttonRed{208, 28, 24};
inline const QColor buttonRedDark{150, 10, 8};
inline const QColor buttonHighlight{255, 150, 138};
inline const QColor buttonText{255, 255, 255};

inline const QColor airMailRed{214, 32, 38};
inline const QColor airMailBlue{24, 64, 168};
inline const QColor ink{32, 44, 96};
inline const QColor paper{255, 255, 255};
inline const QColor paperShade{222, 228, 236};

}  // namespace draw::palette
