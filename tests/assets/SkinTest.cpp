// The skin's size and format, background, frames and panels.

#include "SkinFixture.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using namespace quenlark::testing;

const Rgb frameLine{9, 120, 165};
const Rgb panelInner{235, 255, 158};
const Rgb panelEdge{249, 255, 221};

TEST_F(SkinTest, IsABaselineThreeComponentJpegOfTheWindowsSizeAndMore)
{
    EXPECT_EQ(skin().width, 720);
    EXPECT_EQ(skin().height, 499);
    EXPECT_EQ(skin().components, 3);
    EXPECT_FALSE(skin().progressive);
}

struct Sample {
    int x, y;
    Rgb colour;
};

void PrintTo(const Sample& s, std::ostream* out)
{
    *out << "(" << s.x << ", " << s.y << ")";
}

class BackgroundTest : public SkinTest, public testing::WithParamInterface<Sample> {};

TEST_P(BackgroundTest, GradientHasTheSampledColour)
{
    const Sample& s = GetParam();
    EXPECT_TRUE(near(skin().at(s.x, s.y), s.colour, 8));
}

INSTANTIATE_TEST_SUITE_P(Corners, BackgroundTest,
                         testing::Values(Sample{2, 430, {18, 76, 96}}, Sample{2, 2, {121, 155, 165}},
                                         Sample{300, 290, {132, 162, 172}}, Sample{717, 430, {148, 177, 191}},
                                         Sample{717, 2, {255, 255, 255}}),
                         [](const auto& info) {
                             return "x" + std::to_string(info.param.x) + "y" + std::to_string(info.param.y);
                         });

struct FramePoint {
    const char* where;
    int x, y;
};

void PrintTo(const FramePoint& p, std::ostream* out)
{
    *out << p.where;
}

class FrameLineTest : public SkinTest, public testing::WithParamInterface<FramePoint> {};

TEST_P(FrameLineTest, IsTheFrameColour)
{
    EXPECT_TRUE(near(skin().at(GetParam().x, GetParam().y), frameLine, 10)) << GetParam().where;
}

// Each frame's four sides, away from the corners and the caption.
INSTANTIATE_TEST_SUITE_P(
    AllFrames, FrameLineTest,
    testing::Values(FramePoint{"connection top", 170, 56}, FramePoint{"connection left", 9, 120},
                    FramePoint{"connection right", 200, 120}, FramePoint{"connection bottom", 100, 179},
                    FramePoint{"letter top", 160, 198}, FramePoint{"letter left", 9, 240},
                    FramePoint{"letter right", 201, 240}, FramePoint{"letter bottom", 100, 276},
                    FramePoint{"contacts top", 400, 56}, FramePoint{"contacts left", 213, 150},
                    FramePoint{"contacts right", 464, 150}, FramePoint{"contacts bottom", 300, 276},
                    FramePoint{"message top", 300, 295}, FramePoint{"message left", 9, 360},
                    FramePoint{"message right", 464, 360}, FramePoint{"message bottom", 300, 423},
                    FramePoint{"log top", 600, 57}, FramePoint{"log left", 477, 200},
                    FramePoint{"log right", 713, 200}, FramePoint{"log bottom", 600, 422}),
    [](const auto& info) {
        std::string name = info.param.where;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

struct PanelBox {
    const char* name;
    int left, top, right, bottom;
    // A point of plain background near the panel's right edge, clear of any
    // shadow and frame glow, to compare the shadow with.
    int clearX, clearY;
};

void PrintTo(const PanelBox& p, std::ostream* out)
{
    *out << p.name;
}

class PanelTest : public SkinTest, public testing::WithParamInterface<PanelBox> {};

TEST_P(PanelTest, IsPaleYellowGreenInsideAndLighterAtTheEdge)
{
    const PanelBox& p = GetParam();
    const int midX = (p.left + p.right) / 2, midY = (p.top + p.bottom) / 2;
    // The middle row, right of any painted caption: on the 23-row entry panel
    // it is the only row twelve pixels in from both edges.
    EXPECT_TRUE(near(skin().at(midX + 20, midY), panelInner, 6)) << p.name;
    EXPECT_TRUE(near(skin().at(p.left, midY), panelEdge, 12)) << p.name << " left edge";
    EXPECT_TRUE(near(skin().at(midX, p.top), panelEdge, 12)) << p.name << " top edge";
}

TEST_P(PanelTest, CastsADarkShadowToTheRightAndBelow)
{
    // The light comes from the top left. Right of the panel (on a row near
    // its top, clear of the message panel's notch) the skin is clearly darker
    // than the background close by; below it, than on the same row just left
    // of the panel.
    const PanelBox& p = GetParam();
    const int shadowRow = p.top + 15, shadowColumn = p.left + 25;
    EXPECT_LT(skin().at(p.right + 2, shadowRow).luma(), 0.7 * skin().at(p.clearX, p.clearY).luma()) << p.name;
    EXPECT_LT(skin().at(shadowColumn, p.bottom + 2).luma(), 0.7 * skin().at(p.left - 3, p.bottom + 2).luma())
        << p.name;
}

INSTANTIATE_TEST_SUITE_P(AllPanels, PanelTest,
                         testing::Values(PanelBox{"connection", 16, 70, 193, 171, 206, 85},
                                         PanelBox{"letter", 16, 212, 193, 265, 206, 227},
                                         PanelBox{"entry", 221, 71, 418, 93, 430, 86},
                                         PanelBox{"list", 221, 99, 418, 265, 430, 114},
                                         PanelBox{"message", 15, 305, 420, 414, 432, 320},
                                         PanelBox{"log", 484, 70, 705, 414, 707, 64}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkinTest, MessagePanelHasAHalfRoundNotchForTheSendButton)
{
    auto isPanel = [](const Rgb& c) { return c.g > 240 && c.b > 140 && c.r > 220; };
    // The notch reaches in to x 396 at its middle row and no further.
    EXPECT_TRUE(isPanel(skin().at(393, 362)));
    EXPECT_FALSE(isPanel(skin().at(398, 362)));
    EXPECT_FALSE(isPanel(skin().at(415, 362)));
    // It spans rows 338 to 385 along the panel's right edge.
    EXPECT_FALSE(isPanel(skin().at(419, 340)));
    EXPECT_FALSE(isPanel(skin().at(419, 383)));
    EXPECT_TRUE(isPanel(skin().at(418, 333)));
    EXPECT_TRUE(isPanel(skin().at(418, 390)));
}

TEST_F(SkinTest, PartNeverShownHoldsOnlyTheSmoothBackground)
{
    // The bottom 68 rows and right 2 columns: each pixel is close to its
    // neighbour above (or to the left), so no line, glow or panel runs into
    // them. The tolerances cover JPEG error: the two columns share their
    // 8 x 8 blocks with the log frame's right line.
    for (int y = 431; y < skin().height; ++y)
        for (int x = 0; x < skin().width; ++x)
            ASSERT_TRUE(near(skin().at(x, y), skin().at(x, y - 1), 14)) << "at (" << x << ", " << y << ")";
    for (int y = 0; y < 431; ++y)
        for (int x = 718; x < skin().width; ++x)
            ASSERT_TRUE(near(skin().at(x, y), skin().at(x - 1, y), 24)) << "at (" << x << ", " << y << ")";
}

}  // namespace
