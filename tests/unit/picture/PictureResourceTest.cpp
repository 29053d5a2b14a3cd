// Pictures built into the program, read through Qt's resource system.
#include "WorkingFolder.h"

#include "platform/Exceptions.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using namespace quenlark::testing;

TEST(PictureResource, LoadsAnEmbeddedJpegAndAnnouncesTheChange)
{
    vcl::TPicture picture;
    int changes = 0;
    // Set before the first load, so going from no graphic to one is counted as a change.
    picture.OnChange = [&] { ++changes; };
    picture.LoadFromResource(":/picture_test/green.jpg");

    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Graphic()->Width(), 12);
    EXPECT_EQ(picture.Graphic()->Height(), 10);
    const QImage* bitmap = picture.Graphic()->Bitmap();
    ASSERT_NE(bitmap, nullptr);
    // Samples near the middle of the 12 by 10 picture. JPEG is lossy, so the test asks for a
    // strong green rather than exactly 255.
    EXPECT_GT(qGreen(bitmap->pixel(6, 5)), 230);
    EXPECT_EQ(changes, 1);
}

struct MissingCase {
    const char* name;
    std::string path;
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class PictureResourceMissing : public ::testing::TestWithParam<MissingCase> {};

TEST_P(PictureResourceMissing, IsReportedByNameAndKeepsTheOldGraphic)
{
    WorkingFolder folder;
    WriteFile("green.jpg", "");  // a plain file must not stand in for a resource
    vcl::TPicture picture;
    // A load that works comes first, so the failing one has a graphic to keep; the handler is set
    // after it to count only what the failing load announces.
    picture.LoadFromResource(":/picture_test/green.jpg");
    const vcl::TGraphic* old = picture.Graphic();
    int changes = 0;
    picture.OnChange = [&] { ++changes; };

    try {
        picture.LoadFromResource(GetParam().path);
        ADD_FAILURE() << "no error";
    } catch (const vcl::Exception& e) {
        EXPECT_EQ(e.Message(), "The program has no embedded picture \"" + GetParam().path + "\"");
    }
    EXPECT_EQ(picture.Graphic(), old);
    EXPECT_EQ(changes, 0);
}

// The second case names a file that does exist in the working folder. A zero-length .jpg loads
// from disk as an empty picture without an error, so falling back to the disk would show up as a
// missing exception.
INSTANTIATE_TEST_SUITE_P(Cases, PictureResourceMissing,
                         ::testing::Values(MissingCase{"unknown_resource", ":/picture_test/absent.jpg"},
                                           MissingCase{"plain_file_name", "green.jpg"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
