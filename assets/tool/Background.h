#pragma once
#include <QColor>
#include <QImage>

namespace draw {

// The diagonal gradient behind everything: dark teal at the bottom left,
// grey-blue through the middle, white at the top right.
QColor backgroundAt(int x, int y);

// The whole skin-sized canvas filled with the gradient.
QImage backgroundImage();

}  // namespace draw
