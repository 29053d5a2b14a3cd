#pragma once
#include "Layout.h"

#include <QImage>
#include <QVector>

namespace draw {

// The group frames: a thin blue line with a light glow on both sides, broken
// near the left end of the top line by a small ball and the group's caption.
void paintFrames(QImage& canvas, const QVector<Group>& groups);

}  // namespace draw
