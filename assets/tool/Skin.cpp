/*
 * Builds the skin in layers on a copy of the gradient's visible part, then writes the rows back
 * from the top-left corner. Later layers cover earlier ones, so captions come last.
 */
#include "Skin.h"

#include "Background.h"
#include "Captions.h"
#include "Frames.h"
#include "Layout.h"
#include "Panels.h"
#include "Title.h"

#include <algorithm>

namespace draw {

QImage skinImage()
{
    QImage skin = backgroundImage();
    // Painting on a cropped copy cuts shadows and lettering off at the visible edge.
    QImage visible = skin.copy(visibleArea);

    paintTitle(visible);
    const QVector<Group> all = groups();
    paintFrames(visible, all);
    for (const Group& group : all)
        paintPanels(visible, group.panels);
    paintFieldCaptions(visible, fieldCaptions());

    // Whatever the window never shows keeps the plain gradient.
    for (int y = 0; y < visible.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(visible.constScanLine(y)), visible.width(),
                    reinterpret_cast<QRgb*>(skin.scanLine(y)));
    return skin;
}

}  // namespace draw
