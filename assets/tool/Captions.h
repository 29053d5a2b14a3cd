#pragma once
#include "Layout.h"

#include <QImage>
#include <QVector>

namespace draw {

// The field captions painted on the panels: a red-orange number, then the
// word, each filling exactly the rows the layout gives.
void paintFieldCaptions(QImage& canvas, const QVector<FieldCaption>& captions);

}  // namespace draw
