#include "PictureDrawing.h"

#include "platform/Picture.h"

#include <QImage>
#include <QPainter>

namespace vcl {

void DrawPictureAt(QPainter& painter, const TPicture& picture)
{
    const TGraphic* graphic = picture.Graphic();
    if (graphic == nullptr) return;
    if (const QImage* bitmap = graphic->Bitmap()) painter.drawImage(0, 0, *bitmap);
}

}  // namespace vcl
