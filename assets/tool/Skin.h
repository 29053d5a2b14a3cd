#pragma once
#include <QImage>

namespace draw {

// The window's background picture, 720 x 499, of which the window shows the
// top-left 718 x 431.
QImage skinImage();

}  // namespace draw
