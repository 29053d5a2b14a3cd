#pragma once
#include "Layout.h"

#include <QImage>

namespace draw {

enum class ButtonLook { Raised,
                        Pressed };

// A red picture button painted over the part of the skin it covers, so that
// whatever the button's rounded outline leaves uncovered matches the window
// around it.
QImage buttonFace(const QImage& skin, const ButtonPlace& place, ButtonLook look);

}  // namespace draw
