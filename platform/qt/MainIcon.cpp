#include "MainIcon.h"

#include <QDir>
#include <QRegularExpression>

namespace vcl::qt {

QIcon LoadMainIcon()
{
    // Each image is named after its size ("quenlark-48.png"); naming the size
    // lets the icon decode an image only when that size is asked for.
    static const QRegularExpression sizeInName(QStringLiteral("(\\d+)\\.png$"));
    QIcon icon;
    const QDir folder(QStringLiteral(":/MAINICON"));
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QRegularExpressionMatch match = sizeInName.match(name);
        const int side = match.hasMatch() ? match.captured(1).toInt() : 0;
        icon.addFile(folder.filePath(name), side > 0 ? QSize(side, side) : QSize());
    }
    return icon;
}

}  // namespace vcl::qt
