#include "../Picture.h"

#include "../Exceptions.h"
#include "../FileStreams.h"
#include "../Jpeg.h"
#include "../SysUtils.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vcl {

namespace {

// The text after the last dot of the name's last component; empty when that
// component has no dot.
std::string ExtensionOf(const std::string& fileName)
{
    const size_t slash = fileName.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot < nameStart) return {};
    return fileName.substr(dot + 1);
}

// The formats known by extension. Every picture of the program is a JPEG.
std::unique_ptr<TJPEGImage> NewGraphicForName(const std::string& fileName)
{
    const std::string extension = ExtensionOf(fileName);
    const std::string lowered = AnsiLowerCase(extension);
    if (lowered != "jpg" && lowered != "jpeg") throw EInvalidGraphic::UnknownExtension(extension);
    return std::make_unique<TJPEGImage>();
}

std::string ReadResource(const std::string& qtResourcePath)
{
    // Only resources: a plain path here would silently read from the disk.
    // Resource paths are the program's own ASCII names.
    QFile file(QString::fromLatin1(qtResourcePath));
    if (qtResourcePath.rfind(":/", 0) != 0 || !file.open(QIODevice::ReadOnly))
        throw Exception("The program has no embedded picture \"" + qtResourcePath + "\"");
    return file.readAll().toStdString();
}

}  // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::LoadFromFile(const std::string& fileName)
{
    std::unique_ptr<TJPEGImage> graphic = NewGraphicForName(fileName);
    graphic->LoadFromBytes(ReadWholeFileShared(ExpandFileName(fileName)));
    Assign(std::move(graphic));
}

void TPicture::LoadFromResource(const std::string& qtResourcePath)
{
    std::unique_ptr<TJPEGImage> graphic = NewGraphicForName(qtResourcePath);
    graphic->LoadFromBytes(ReadResource(qtResourcePath));
    Assign(std::move(graphic));
}

void TPicture::Assign(std::unique_ptr<TGraphic> graphic)
{
    graphic_ = std::move(graphic);
    if (OnChange) OnChange();
}

}  // namespace vcl
