// The four initial faces built into the window and the eight face files the
// picture buttons read from the working folder.

#include "SkinFixture.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace quenlark::testing;

struct FaceCase {
    const char* stem;
    int width, height;
    int skinX, skinY;  // where the button lies on the skin
    bool progressive;
};

// The last field does double duty: besides the expected encoding, it marks the round face for the
// corner test.
const FaceCase kFaces[] = {
    {"add", 33, 18, 426, 72, false},
    {"find", 33, 18, 426, 216, false},
    {"delete", 33, 18, 426, 240, false},
    {"send", 36, 36, 405, 344, true},
};

// Saturated red with room for JPEG error: (200, 40, 40) passes, while the white of the word fails
// on green and blue.
bool IsButtonRed(const Rgb& c)
{
    return c.r > 130 && c.g < 90 && c.b < 90;
}

bool IsWhite(const Rgb& c)
{
    return c.r > 200 && c.g > 200 && c.b > 200;
}

int RedCount(const JpegPicture& face)
{
    int count = 0;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x)
            count += IsButtonRed(face.At(x, y)) ? 1 : 0;
    return count;
}

double MeanLuma(const JpegPicture& face)
{
    double sum = 0;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x)
            sum += face.At(x, y).Luma();
    return sum / (face.width * face.height);
}

// GoogleTest finds this by argument lookup and shows the stem in its messages instead of the raw
// bytes of the struct.
void PrintTo(const FaceCase& face, std::ostream* out)
{
    *out << face.stem;
}

TEST(InitialFaces, SmallFacesKeepFullColourResolution)
{
    // Baseline with every component sampled 1 x 1, so the thin white word
    // keeps clean edges against the red.
    for (const char* stem : {"add", "find", "delete"}) {
        // The three small faces are tested here by name, since the parameterised tests below also
        // cover the send face, whose sampling is not checked.
        const JpegPicture picture = DecodeJpeg(AssetsFolder() / "initial" / (std::string(stem) + ".jpg"));
        // The count is asserted first, because a loop over an empty list would pass without
        // checking anything.
        ASSERT_EQ(picture.sampling.size(), 3u) << stem;
        for (const auto& [h, v] : picture.sampling) {
            EXPECT_EQ(h, 1) << stem;
            EXPECT_EQ(v, 1) << stem;
        }
    }
}

// Joins the Skin fixture, for the picture behind the buttons, with one FaceCase per run;
// WithParamInterface is needed because the base is not itself a parameterised fixture.
class InitialFace : public Skin, public ::testing::WithParamInterface<FaceCase> {
protected:
    JpegPicture Face() const { return DecodeJpeg(AssetsFolder() / "initial" / (std::string(GetParam().stem) + ".jpg")); }
};

TEST_P(InitialFace, HasTheSizeAndEncodingTheWindowExpects)
{
    const JpegPicture picture = Face();
    EXPECT_EQ(picture.width, GetParam().width);
    EXPECT_EQ(picture.height, GetParam().height);
    EXPECT_EQ(picture.components, 3);
    EXPECT_EQ(picture.progressive, GetParam().progressive);
}

TEST_P(InitialFace, IsARedButtonWithAWhiteWord)
{
    const JpegPicture picture = Face();
    // More than a third of the pixels must be red: over 198 of the 594 in a 33 x 18 face, over 432
    // of the 1296 in the 36 x 36 one.
    EXPECT_GT(RedCount(picture), picture.width * picture.height / 3);
    EXPECT_TRUE(AnyPixel(picture, 0, 0, picture.width - 1, picture.height - 1, IsWhite));
}

TEST_P(InitialFace, CornersShowTheSkinBeneathTheButton)
{
    // The round face leaves two-pixel squares in all four corners; the
    // rounded button leaves its top corner pixels (its bottom row carries
    // the button's shadow). The tolerance allows for both pictures' JPEG
    // error next to saturated red.
    const FaceCase& f = GetParam();
    const JpegPicture picture = Face();
    std::vector<std::pair<int, int>> corners;
    // A reach of 1 checks two points, the top corners; a reach of 2 checks four points in each of
    // four corners, sixteen in all.
    const int reach = f.progressive ? 2 : 1;
    for (int dy = 0; dy < reach; ++dy)
        for (int dx = 0; dx < reach; ++dx) {
            // For the send face, dx 1 and dy 0 give (1, 0), (34, 0), (1, 35) and (34, 35). Adding
            // the button's place turns (34, 0) into (439, 344) on the skin.
            corners.push_back({dx, dy});
            corners.push_back({f.width - 1 - dx, dy});
            if (f.progressive) {
                corners.push_back({dx, f.height - 1 - dy});
                corners.push_back({f.width - 1 - dx, f.height - 1 - dy});
            }
        }
    const int tolerance = f.progressive ? 10 : 16;
    for (const auto& [x, y] : corners)
        EXPECT_TRUE(Near(picture.At(x, y), SkinPicture().At(f.skinX + x, f.skinY + y), tolerance))
            << f.stem << " at (" << x << ", " << y << ")";
}

// The stem becomes the end of the test name, so it may hold only letters, digits and underscores
// and must differ between cases.
INSTANTIATE_TEST_SUITE_P(AllButtons, InitialFace, ::testing::ValuesIn(kFaces),
                         [](const auto& info) { return std::string(info.param.stem); });

class FaceFile : public ::testing::TestWithParam<FaceCase> {
protected:
    // The look completes the file name: "down" for the add button reads faces/add_down.jpg.
    JpegPicture File(const char* look) const
    {
        return DecodeJpeg(AssetsFolder() / "faces" / (std::string(GetParam().stem) + "_" + look + ".jpg"));
    }
};

TEST_P(FaceFile, PressedAndReleasedFacesAreJpegsOfTheInitialSize)
{
    // Both looks must match the initial size, so that a press or release swaps the picture without
    // changing its extent.
    for (const char* look : {"down", "normal"}) {
        const JpegPicture picture = File(look);
        EXPECT_EQ(picture.width, GetParam().width) << look;
        EXPECT_EQ(picture.height, GetParam().height) << look;
        EXPECT_EQ(picture.components, 3) << look;
        EXPECT_GT(RedCount(picture), picture.width * picture.height / 3) << look;
    }
}

TEST_P(FaceFile, PressedFaceLooksPressedIn)
{
    // The pressed face has to be darker by more than 5 levels of mean brightness, so that JPEG
    // noise alone cannot satisfy the test: against a released mean of 100 it must stay below 95.
    EXPECT_LT(MeanLuma(File("down")) + 5, MeanLuma(File("normal")));
}

INSTANTIATE_TEST_SUITE_P(AllButtons, FaceFile, ::testing::ValuesIn(kFaces),
                         [](const auto& info) { return std::string(info.param.stem); });

}  // namespace
