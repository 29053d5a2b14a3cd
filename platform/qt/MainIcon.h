#pragma once
#include <QIcon>

namespace vcl::qt {

// The program icon, from the images embedded under :/MAINICON.
QIcon LoadMainIcon();

}  // namespace vcl::qt
