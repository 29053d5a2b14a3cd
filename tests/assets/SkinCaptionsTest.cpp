// What is lettered on the skin: the title with its paper plane, the group
// captions in the frames' top lines and the field captions on the panels.

#include "SkinFixture.h"

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>

namespace {

using namespace quenlark::testing;

// Scans the decoded skin for pixels of a given colour and compares the smallest rectangle holding
// them with fixed pixel positions. Each check picks a search area and a colour predicate, gets a
// bounding box or a yes or no, then compares columns and rows. The cases read one picture through
// the fixture, which decodes it when a suite starts and frees it when that suite ends.
// Parameterised suites repeat the same checks for each row of their tables, so moved lettering on
// the skin means new numbers there.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool Empty() const { return left > right; }
};

// Both corners are inclusive, and so are the edges returned. With no match the box keeps its
// inverted start values, which is how Empty() recognises it; a single match gives left == right,
// hence the + 1 wherever a width is counted.
Box BoundsOf(const JpegPicture& picture, int left, int top, int right, int bottom,
             const std::function<bool(const Rgb&)>& test)
{
    Box box;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (test(picture.At(x, y))) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

bool IsBlack(const Rgb& c)
{
    return c.r < 50 && c.g < 50 && c.b < 50;
}

bool IsPlaneRed(const Rgb& c)
{
    return c.r > 150 && c.g < 100 && c.b < 100;
}

// The tolerance applies to each channel: red from 215, green 27 to 107, blue up to 43. Black
// letters fail on red alone.
bool IsDigitColour(const Rgb& c)
{
    return Near(c, {255, 67, 3}, 40);
}

// The title and plane live in the top-left strip above the frames.
const int kStripRight = 260, kStripBottom = 50;

TEST_F(Skin, TitleIsBlackLettersInRows10To29StartingAtX73)
{
    const Box title = BoundsOf(SkinPicture(), 0, 0, kStripRight, kStripBottom, IsBlack);
    // Must stop the test here: on an empty box, right - left below would be INT_MIN - INT_MAX,
    // which overflows int.
    ASSERT_FALSE(title.Empty());
    EXPECT_EQ(title.left, 73);
    EXPECT_EQ(title.top, 10);
    EXPECT_EQ(title.bottom, 29);
    EXPECT_GT(title.right - title.left, 80) << "\"Quenlark\" in 20-pixel letters is wider than this";
}

TEST_F(Skin, TitleTrailDarkensTheLeftAndFadesOutNearX10)
{
    // Compared with the same row further up, clear of the title.
    const int row = 20;
    // Row 3 serves as the reference because the background is a gradient, so a fixed brightness
    // would not do.
    EXPECT_LT(SkinPicture().At(60, row).Luma() + 30, SkinPicture().At(60, 3).Luma());
    EXPECT_LE(std::abs(SkinPicture().At(9, row).Luma() - SkinPicture().At(9, 3).Luma()), 12);
}

TEST_F(Skin, PaperPlaneIsARedOutlineTwelvePixelsRightOfTheTitle)
{
    const Box title = BoundsOf(SkinPicture(), 0, 0, kStripRight, kStripBottom, IsBlack);
    // Searching starts just past the last title column, so the plane's left edge gives the gap. A
    // title ending at 150 and a plane starting at 163 leave 163 - 150 - 1 = 12 clear columns.
    const Box plane = BoundsOf(SkinPicture(), title.right + 1, 0, kStripRight, kStripBottom, IsPlaneRed);
    ASSERT_FALSE(plane.Empty());
    EXPECT_NEAR(plane.left - title.right - 1, 12, 1);
    EXPECT_NEAR(plane.right - plane.left + 1, 26, 1);
    EXPECT_NEAR(plane.top, 9, 1);
    EXPECT_NEAR(plane.bottom, 35, 1);
    // An outline, not a filled shape: its middle shows the background.
    EXPECT_FALSE(IsPlaneRed(SkinPicture().At((plane.left + plane.right) / 2 - 3, (plane.top + plane.bottom) / 2 - 4)));
}

struct GroupCaptionCase {
    const char* name;
    int left, right;  // caption ink columns
    int lineRow;      // the frame's top line
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type.
void PrintTo(const GroupCaptionCase& c, std::ostream* out)
{
    *out << c.name;
}

class GroupCaption : public Skin, public ::testing::WithParamInterface<GroupCaptionCase> {};

TEST_P(GroupCaption, CaptionLettersSpanTheirColumnsOnTheTopLine)
{
    const GroupCaptionCase& c = GetParam();
    const int top = c.lineRow - 5, bottom = c.lineRow + 6;
    // The margins let stray ink show up: for "connection" columns 27 to 133 are searched, so a
    // letter starting at 28 fails the equality instead of being cut off. The ball's ink must also
    // stay out of the three columns before the caption.
    const Box letters = BoundsOf(SkinPicture(), c.left - 3, top, c.right + 4, bottom, IsInk);
    ASSERT_FALSE(letters.Empty()) << c.name;
    EXPECT_EQ(letters.left, c.left) << c.name;
    EXPECT_EQ(letters.right, c.right) << c.name;
    // Small letters, centred on the line.
    EXPECT_LE(letters.top, c.lineRow - 2) << c.name;
    EXPECT_GE(letters.bottom, c.lineRow + 2) << c.name;
    // Together with the two checks above, this allows a height of 5 to 10 rows.
    EXPECT_LE(letters.bottom - letters.top + 1, 10) << c.name;
}

// The frame line passes the blue half of the predicate too (165 > 9 + 50), so only the brightness
// limit tells the ball from it.
TEST_P(GroupCaption, DarkBlueBallStandsBeforeTheCaption)
{
    const GroupCaptionCase& c = GetParam();
    // Darker than the frame line, and blue.
    const Box ball = BoundsOf(SkinPicture(), c.left - 10, c.lineRow - 4, c.left - 1, c.lineRow + 4,
                              [](const Rgb& p) { return p.b > p.r + 50 && p.Luma() < 75; });
    ASSERT_FALSE(ball.Empty()) << c.name;
    EXPECT_LE(ball.right - ball.left + 1, 5) << c.name;
}

TEST_P(GroupCaption, FrameLineBreaksForTheCaptionAndResumesAfterIt)
{
    const GroupCaptionCase& c = GetParam();
    // The gap includes the ball's place. Here the wide tolerance makes the check stricter, as even
    // a blurred remnant of the line counts; the line's return below is held to 10. For
    // "connection", x 22 to 131 must be clear and x 141 must be line.
    for (int x = c.left - 8; x <= c.right + 2; ++x)
        EXPECT_FALSE(Near(SkinPicture().At(x, c.lineRow), {9, 120, 165}, 25)) << c.name << " at x " << x;
    EXPECT_TRUE(Near(SkinPicture().At(c.right + 12, c.lineRow), {9, 120, 165}, 10)) << c.name;
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(AllGroups, GroupCaption,
                         ::testing::Values(GroupCaptionCase{"connection", 30, 129, 56}, GroupCaptionCase{"letter", 31, 112, 198},
                                           GroupCaptionCase{"contacts", 235, 310, 56}, GroupCaptionCase{"message", 31, 103, 295},
                                           GroupCaptionCase{"log", 499, 526, 57}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the rows vary between captions; the columns are fixed in the tests. Both rows are
// inclusive.
struct FieldCaptionCase {
    const char* word;
    int top, bottom;
};

void PrintTo(const FieldCaptionCase& c, std::ostream* out)
{
    *out << c.word;
}

class FieldCaption : public Skin, public ::testing::WithParamInterface<FieldCaptionCase> {};

TEST_P(FieldCaption, RedOrangeDigitStandsAtX21To24)
{
    const FieldCaptionCase& c = GetParam();
    EXPECT_TRUE(AnyPixel(SkinPicture(), 21, c.top, 24, c.bottom, IsDigitColour)) << c.word;
    // Columns 20 and 25 go unchecked, so colour bleeding one pixel out of the digit is accepted.
    EXPECT_FALSE(AnyPixel(SkinPicture(), 16, c.top, 19, c.bottom, IsDigitColour)) << c.word;
    EXPECT_FALSE(AnyPixel(SkinPicture(), 26, c.top, 34, c.bottom, IsDigitColour)) << c.word;
}

TEST_P(FieldCaption, WordFillsItsRowsFromX30BeforeX62)
{
    const FieldCaptionCase& c = GetParam();
    // Starts right of the digit. The three extra rows reveal ink outside the expected ones without
    // touching a neighbour: "login" is searched down to 142, while "password" begins at 145.
    const Box word = BoundsOf(SkinPicture(), 26, c.top - 3, 66, c.bottom + 3, IsInk);
    ASSERT_FALSE(word.Empty()) << c.word;
    EXPECT_GE(word.left, 30) << c.word;
    EXPECT_LE(word.left, 31) << c.word;
    EXPECT_LE(word.right, 61) << c.word;
    EXPECT_EQ(word.top, c.top) << c.word;
    EXPECT_EQ(word.bottom, c.bottom) << c.word;
}

INSTANTIATE_TEST_SUITE_P(NumberedCaptions, FieldCaption,
                         ::testing::Values(FieldCaptionCase{"host", 86, 92}, FieldCaptionCase{"port", 100, 108},
                                           FieldCaptionCase{"login", 133, 139}, FieldCaptionCase{"password", 145, 153},
                                           FieldCaptionCase{"sender", 228, 234}, FieldCaptionCase{"subject", 242, 248}),
                         [](const auto& info) { return std::string(info.param.word); });

TEST_F(Skin, EmailCaptionOnTheEntryPanelHasNoDigit)
{
    const Box word = BoundsOf(SkinPicture(), 226, 74, 270, 90, IsInk);
    ASSERT_FALSE(word.Empty());
    EXPECT_EQ(word.left, 237);
    EXPECT_EQ(word.right, 261);
    EXPECT_EQ(word.top, 78);
    EXPECT_EQ(word.bottom, 85);
    // Covers the columns up to the word's first one, 237, where a digit would stand.
    EXPECT_FALSE(AnyPixel(SkinPicture(), 222, 74, 236, 90, IsDigitColour));
}

}  // namespace
