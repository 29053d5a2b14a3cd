#pragma once
// Fonts and colours of the window description in Qt's terms.
#include "../Types.h"

#include <QColor>
#include <QFont>

namespace vcl::qt {

// Makes Tahoma available when a copy is installed where fontconfig does not
// look; called once at start.
void RegisterBundledFonts();

// Resolves the VCL's height rule to a pixel size: a negative height is
// the em height, a positive one the cell height (ascent plus descent).
QFont ToQFont(const TFont& font);

QColor ToQColor(TColor color);

}  // namespace vcl::qt
