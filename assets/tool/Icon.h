#pragma once
#include <QImage>

namespace draw {

// The program icon at one size: two white air-mail envelopes lying tilted one
// over the other on a transparent ground. Small sizes drop detail rather than
// blur it.
QImage iconImage(int size);

}  // namespace draw
