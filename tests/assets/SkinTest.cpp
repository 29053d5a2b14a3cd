// The skin's size and format, background, frames and panels.

#include "SkinFixture.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using namespace quenlark::testing;

const Rgb kFrameLine{9, 120, 165};
const Rgb kPanelInner{235, 255, 158};
const Rgb kPanelEdge{249, 255, 221};

TEST_F(Skin, IsABaselineThreeComponentJpegOfTheWindowsSizeAndMore)
{
    EXPECT_EQ(SkinPicture().width, 720);
    EXPECT_EQ(SkinPicture().height, 499);
    EXPECT_EQ(SkinPicture().components, 3);
    EXPECT_FALSE(SkinPicture().progressive);
}

struct BackgroundCase {
    int x, y;
    Rgb colour;
};

void PrintTo(const BackgroundCase& s, std::ostream* out)
{
    *out << "(" << s.x << ", " << s.y << ")";
}

class Background : public Skin, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(Background, GradientHasTheSampledColour)
{
    const BackgroundCase& s = GetParam();
    EXPECT_TRUE(Near(SkinPicture().At(s.x, s.y), s.colour, 8));
}

INSTANTIATE_TEST_SUITE_P(Corners, Background,
                         ::testing::Values(BackgroundCase{2, 430, {18, 76, 96}}, BackgroundCase{2, 2, {121, 155, 165}},
                                           BackgroundCase{300, 290, {132, 162, 172}}, BackgroundCase{717, 430, {148, 177, 191}},
                                           BackgroundCase{717, 2, {255, 255, 255}}),
                         [](const auto& info) {
                             // Appended, not "x" + std::string: GCC 12 at -O3 takes that for an
                             // overlapping copy (-Wrestrict), wrongly.
                             return std::string("x").append(std::to_string(info.param.x)).append("y").append(std::to_string(info.param.y));
                         });

struct FrameLineCase {
    const char* where;
    int x, y;
};

void PrintTo(const FrameLineCase& p, std::ostream* out)
{
    *out << p.where;
}

class FrameLine : public Skin, public ::testing::WithParamInterface<FrameLineCase> {};

TEST_P(FrameLine, IsTheFrameColour)
{
    EXPECT_TRUE(Near(SkinPicture().At(GetParam().x, GetParam().y), kFrameLine, 10)) << GetParam().where;
}

// Each frame's four sides, away from the corners and the caption.
INSTANTIATE_TEST_SUITE_P(
    AllFrames, FrameLine,
    ::testing::Values(FrameLineCase{"connection top", 170, 56}, FrameLineCase{"connection left", 9, 120},
                      FrameLineCase{"connection right", 200, 120}, FrameLineCase{"connection bottom", 100, 179},
                      FrameLineCase{"letter top", 160, 198}, FrameLineCase{"letter left", 9, 240},
                      FrameLineCase{"letter right", 201, 240}, FrameLineCase{"letter bottom", 100, 276},
                      FrameLineCase{"contacts top", 400, 56}, FrameLineCase{"contacts left", 213, 150},
                      FrameLineCase{"contacts right", 464, 150}, FrameLineCase{"contacts bottom", 300, 276},
                      FrameLineCase{"message top", 300, 295}, FrameLineCase{"message left", 9, 360},
                      FrameLineCase{"message right", 464, 360}, FrameLineCase{"message bottom", 300, 423},
                      FrameLineCase{"log top", 600, 57}, FrameLineCase{"log left", 477, 200},
                      FrameLineCase{"log right", 713, 200}, FrameLineCase{"log bottom", 600, 422}),
    [](const auto& info) {
        std::string name = info.param.where;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

struct PanelCase {
    const char* name;
    int left, top, right, bottom;
    // A point of plain background near the panel's right edge, clear of any
    // shadow and frame glow, to compare the shadow with.
    int clearX, clearY;
};

void PrintTo(const PanelCase& p, std::ostream* out)
{
    *out << p.name;
}

class Panel : public Skin, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(Panel, IsPaleYellowGreenInsideAndLighterAtTheEdge)
{
    const PanelCase& p = GetParam();
    const int midX = (p.left + p.right) / 2, midY = (p.top + p.bottom) / 2;
    // The middle row, right of any painted caption: on the 23-row entry panel
    // it is the only row twelve pixels in from both edges.
    EXPECT_TRUE(Near(SkinPicture().At(midX + 20, midY), kPanelInner, 6)) << p.name;
    EXPECT_TRUE(Near(SkinPicture().At(p.left, midY), kPanelEdge, 12)) << p.name << " left edge";
    EXPECT_TRUE(Near(SkinPicture().At(midX, p.top), kPanelEdge, 12)) << p.name << " top edge";
}

TEST_P(Panel, CastsADarkShadowToTheRightAndBelow)
{
    // The light comes from the top left. Right of the panel (on a row near
    // its top, clear of the message panel's notch) the skin is clearly darker
    // than the background close by; below it, than on the same row just left
    // of the panel.
    const PanelCase& p = GetParam();
    const int shadowRow = p.top + 15, shadowColumn = p.left + 25;
    EXPECT_LT(SkinPicture().At(p.right + 2, shadowRow).Luma(), 0.7 * SkinPicture().At(p.clearX, p.clearY).Luma()) << p.name;
    EXPECT_LT(SkinPicture().At(shadowColumn, p.bottom + 2).Luma(), 0.7 * SkinPicture().At(p.left - 3, p.bottom + 2).Luma())
        << p.name;
}

INSTANTIATE_TEST_SUITE_P(AllPanels, Panel,
                         ::testing::Values(PanelCase{"connection", 16, 70, 193, 171, 206, 85},
                                           PanelCase{"letter", 16, 212, 193, 265, 206, 227},
                                           PanelCase{"entry", 221, 71, 418, 93, 430, 86},
                                           PanelCase{"list", 221, 99, 418, 265, 430, 114},
                                           PanelCase{"message", 15, 305, 420, 414, 432, 320},
                                           PanelCase{"log", 484, 70, 705, 414, 707, 64}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Skin, MessagePanelHasAHalfRoundNotchForTheSendButton)
{
    auto isPanel = [](const Rgb& c) { return c.g > 240 && c.b > 140 && c.r > 220; };
    // The notch reaches in to x 396 at its middle row and no further.
    EXPECT_TRUE(isPanel(SkinPicture().At(393, 362)));
    EXPECT_FALSE(isPanel(SkinPicture().At(398, 362)));
    EXPECT_FALSE(isPanel(SkinPicture().At(415, 362)));
    // It spans rows 338 to 385 along the panel's right edge.
    EXPECT_FALSE(isPanel(SkinPicture().At(419, 340)));
    EXPECT_FALSE(isPanel(SkinPicture().At(419, 383)));
    EXPECT_TRUE(isPanel(SkinPicture().At(418, 333)));
    EXPECT_TRUE(isPanel(SkinPicture().At(418, 390)));
}

TEST_F(Skin, PartNeverShownHoldsOnlyTheSmoothBackground)
{
    // The bottom 68 rows and right 2 columns: each pixel is close to its
    // neighbour above (or to the left), so no line, glow or panel runs into
    // them. The tolerances cover JPEG error: the two columns share their
    // 8 x 8 blocks with the log frame's right line.
    for (int y = 431; y < SkinPicture().height; ++y)
        for (int x = 0; x < SkinPicture().width; ++x)
            ASSERT_TRUE(Near(SkinPicture().At(x, y), SkinPicture().At(x, y - 1), 14)) << "at (" << x << ", " << y << ")";
    for (int y = 0; y < 431; ++y)
        for (int x = 718; x < SkinPicture().width; ++x)
            ASSERT_TRUE(Near(SkinPicture().At(x, y), SkinPicture().At(x - 1, y), 24)) << "at (" << x << ", " << y << ")";
}

}  // namespace
