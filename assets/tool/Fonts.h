#pragma once
#include <QFont>
#include <QString>

namespace draw {

// Registers Tahoma from Wine's font folder, which fontconfig does not scan.
// Returns false (and the artwork falls back to DejaVu Sans) when it is missing.
bool registerFonts();

// Tahoma (or the fallback) at a pixel size, fully hinted so that small
// captions come out crisp.
QFont sansFont(int pixelSize);

QString sansFamily();

}  // namespace draw
