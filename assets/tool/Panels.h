#pragma once
#include "Layout.h"

#include <QImage>
#include <QVector>

namespace draw {

// Distance from the point to the panel's outline, positive inside the panel
// (corners rounded, notch cut out), in continuous pixel coordinates.
double insideDistance(const Panel& panel, double x, double y);

// Paints the panels' drop shadows and then the panels themselves.
void paintPanels(QImage& canvas, const QVector<Panel>& panels);

}  // namespace draw
