// The pictures reach the program as Qt resources of the quenlark_assets
// library, under the names the window code opens them by, and the icon
// under :/MAINICON, where the application object looks for it.

#include "AssetsFolder.h"
#include "ResourcePaths.h"
#include "tests/support/Files.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace {

using namespace quenlark::testing;

// Pairs a resource path with the file, relative to the assets folder, whose bytes it must hold.
struct ResourceCase {
    const char* path;
    const char* file;
};

// A resource that cannot be opened gives an empty array, the same as an empty one, so callers have
// to check for emptiness themselves.
QByteArray ResourceBytes(const char* path)
{
    QFile resource(QString::fromLatin1(path));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return resource.readAll();
}

QByteArray FileBytes(const std::string& relative)
{
    const std::string bytes = ReadFile((AssetsFolder() / relative).string());
    // The size is passed along because picture data contains NUL bytes; without it the copy would
    // end at the first one.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Makes GoogleTest name the resource path in its output instead of dumping two pointers.
void PrintTo(const ResourceCase& r, std::ostream* out)
{
    *out << r.path;
}

class Resource : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(Resource, HoldsTheCommittedFile)
{
    // A missing resource ends the test here with its path, before the comparison could print a
    // whole file's bytes.
    ASSERT_TRUE(QFile(QString::fromLatin1(GetParam().path)).exists()) << GetParam().path;
    const QByteArray embedded = ResourceBytes(GetParam().path);
    // Two empty arrays would compare equal, so the content is required to be there before it is
    // compared.
    EXPECT_FALSE(embedded.isEmpty());
    // The comparison is byte for byte: a picture that was encoded again or altered on its way into
    // the library fails even if it looks the same.
    EXPECT_EQ(embedded, FileBytes(GetParam().file)) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    AllPictures, Resource,
    ::testing::Values(ResourceCase{":/quenlark/skin.jpg", "skin.jpg"}, ResourceCase{":/quenlark/initial/add.jpg", "initial/add.jpg"},
                      ResourceCase{":/quenlark/initial/find.jpg", "initial/find.jpg"},
                      ResourceCase{":/quenlark/initial/delete.jpg", "initial/delete.jpg"},
                      ResourceCase{":/quenlark/initial/send.jpg", "initial/send.jpg"},
                      ResourceCase{":/MAINICON/quenlark-16.png", "icon/quenlark-16.png"},
                      ResourceCase{":/MAINICON/quenlark-24.png", "icon/quenlark-24.png"},
                      ResourceCase{":/MAINICON/quenlark-32.png", "icon/quenlark-32.png"},
                      ResourceCase{":/MAINICON/quenlark-48.png", "icon/quenlark-48.png"},
                      ResourceCase{":/MAINICON/quenlark-64.png", "icon/quenlark-64.png"},
                      ResourceCase{":/MAINICON/quenlark-72.png", "icon/quenlark-72.png"},
                      ResourceCase{":/MAINICON/quenlark-96.png", "icon/quenlark-96.png"},
                      ResourceCase{":/MAINICON/quenlark-128.png", "icon/quenlark-128.png"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so
        // "initial/add.jpg" becomes "initial_add_jpg". The file names must stay distinct after
        // this replacement, as duplicate names are refused.
        std::string name = info.param.file;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(ResourcePaths, NamesTheEmbeddedPictures)
{
    namespace assets = quenlark::assets;
    // The paths come from the constants, not from literals as in the table above, so a constant
    // that drifts from the embedded names is caught here.
    for (const char* path : {assets::skinPath, assets::addFacePath, assets::findFacePath, assets::deleteFacePath,
                             assets::sendFacePath})
        EXPECT_TRUE(QFile(QString::fromLatin1(path)).exists()) << path;
}

TEST(ResourcePaths, FaceFilesForTheWorkingFolderAreNotEmbedded)
{
    // They are read from disk at every press; embedding them would hide a
    // missing file.
    EXPECT_FALSE(QFile(QStringLiteral(":/quenlark/faces/add_down.jpg")).exists());
    // Checks a second place, directly under the prefix, where the file would appear if it were
    // embedded without its folder.
    EXPECT_FALSE(QFile(QStringLiteral(":/quenlark/add_down.jpg")).exists());
}

}  // namespace
