#include "PictureDrawing.h"

#include "platform/Picture.h"

#include <QImage>
#include <QPainter>

namespace vcl {

void DrawPictureAt(QPainter& painter, const TPicture& picture)
{
    const TGraphic* graphic = picture.Graphic();
    if (graphic == nullptr) return;
    const QImage* bitmap = graphic->Bitmap();
    if (bitmap == nullptr) return;
    // Unscaled, every pixel is copied as it is; under a scale factor the
    // picture is interpolated rather than drawn in blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, *bitmap);
}

}  // namespace vcl
