#include "MainIcon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

namespace vcl::qt {

QIcon LoadMainIcon()
{
    // The window system takes every size the icon has as soon as the window
    // exists, so each image is decoded here, once. The images are PNG: naming
    // the format keeps Qt from loading every image plugin to ask it.
    QIcon icon;
    const QDir folder(QStringLiteral(":/MAINICON"));
    for (const QString& name : folder.entryList(QDir::Files)) {
        QImageReader reader(folder.filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace vcl::qt
