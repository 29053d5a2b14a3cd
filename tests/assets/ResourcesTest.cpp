// The pictures reach the program as Qt resources of the quenlark_assets
// library, under the names the window code opens them by, and the icon
// under :/MAINICON, where the application object looks for it.

#include "JpegPicture.h"
#include "ResourcePaths.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <ostream>
#include <iterator>
#include <string>

namespace {

struct Resource {
    const char* path;
    const char* file;
};

QByteArray resourceBytes(const char* path)
{
    QFile resource(QString::fromLatin1(path));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return resource.readAll();
}

QByteArray fileBytes(const std::string& relative)
{
    std::ifstream in(assetsDir() / relative, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void PrintTo(const Resource& r, std::ostream* out)
{
    *out << r.path;
}

class ResourceTest : public testing::TestWithParam<Resource> {};

TEST_P(ResourceTest, HoldsTheCommittedFile)
{
    ASSERT_TRUE(QFile(QString::fromLatin1(GetParam().path)).exists()) << GetParam().path;
    const QByteArray embedded = resourceBytes(GetParam().path);
    EXPECT_FALSE(embedded.isEmpty());
    EXPECT_EQ(embedded, fileBytes(GetParam().file)) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    AllPictures, ResourceTest,
    testing::Values(Resource{":/quenlark/skin.jpg", "skin.jpg"}, Resource{":/quenlark/initial/add.jpg", "initial/add.jpg"},
                    Resource{":/quenlark/initial/find.jpg", "initial/find.jpg"},
                    Resource{":/quenlark/initial/delete.jpg", "initial/delete.jpg"},
                    Resource{":/quenlark/initial/send.jpg", "initial/send.jpg"},
                    Resource{":/MAINICON/quenlark-16.png", "icon/quenlark-16.png"},
                    Resource{":/MAINICON/quenlark-24.png", "icon/quenlark-24.png"},
                    Resource{":/MAINICON/quenlark-32.png", "icon/quenlark-32.png"},
                    Resource{":/MAINICON/quenlark-48.png", "icon/quenlark-48.png"},
                    Resource{":/MAINICON/quenlark-64.png", "icon/quenlark-64.png"},
                    Resource{":/MAINICON/quenlark-72.png", "icon/quenlark-72.png"},
                    Resource{":/MAINICON/quenlark-96.png", "icon/quenlark-96.png"},
                    Resource{":/MAINICON/quenlark-128.png", "icon/quenlark-128.png"}),
    [](const auto& info) {
        std::string name = info.param.file;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(ResourcePathsTest, NamesTheEmbeddedPictures)
{
    namespace assets = quenlark::assets;
    for (const char* path : {assets::skinPath, assets::addFacePath, assets::findFacePath, assets::deleteFacePath,
                             assets::sendFacePath})
        EXPECT_TRUE(QFile(QString::fromLatin1(path)).exists()) << path;
}

TEST(ResourcePathsTest, FaceFilesForTheWorkingFolderAreNotEmbedded)
{
    // They are read from disk at every press; embedding them would hide a
    // missing file.
    EXPECT_FALSE(QFile(QStringLiteral(":/quenlark/faces/add_down.jpg")).exists());
    EXPECT_FALSE(QFile(QStringLiteral(":/quenlark/add_down.jpg")).exists());
}

}  // namespace
