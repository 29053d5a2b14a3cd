#pragma once
#include <QImage>

namespace draw {

// "Quenlark" at the top left: black bold letters with a thin white outline,
// a dark trail running off to the left and a faint reflection beneath; then
// the red outline of a paper plane.
void paintTitle(QImage& canvas);

}  // namespace draw
