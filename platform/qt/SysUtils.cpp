/*
 * Converts a path's native bytes to ANSI text by way of QString.
 */
#include "../SysUtils.h"

#include "Codec.h"

#include <QFile>

namespace vcl {

std::string NativePathToAnsi(const std::string& path)
{
    return qt::ToAnsi(QFile::decodeName(QByteArray::fromStdString(path)));
}

}  // namespace vcl
