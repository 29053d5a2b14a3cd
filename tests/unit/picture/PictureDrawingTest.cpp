// A picture control's face drawn at natural size from the top-left corner,
// clipped to the control, with what lies beneath showing where the face
// does not reach or cannot be drawn.

#include "platform/qt/PictureDrawing.h"
#include "platform/Jpeg.h"
#include "platform/Picture.h"
#include "tests/support/JpegWriter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

using namespace quenlark::testing;

// Draws pictures with vcl::DrawPictureAt onto a small image that plays the control, then looks at
// single pixels. DrawOnControl fills the image with this blue first, so a pixel that still has it
// shows where no face was drawn. The faces are JPEGs encoded in memory and handed to a TPicture,
// in red or green to stand apart from the blue.
const QColor kSkin(0, 0, 255);

// The control's area, already showing the skin beneath it.
QImage DrawOnControl(const vcl::TPicture& picture, int width, int height)
{
    QImage control(width, height, QImage::Format_RGB32);
    control.fill(kSkin);
    QPainter painter(&control);
    vcl::DrawPictureAt(painter, picture);
    return control;
}

bool IsSkin(QRgb pixel)
{
    // An exact match is right here, because the fill never passes through JPEG.
    return pixel == kSkin.rgb();
}

bool IsRed(QRgb pixel)
{
    // JPEG is lossy, so red is accepted within a margin.
    return qRed(pixel) > 230 && qGreen(pixel) < 25 && qBlue(pixel) < 25;
}

// No pixel function is passed, so the face is red only through the encoder's default colour.
std::unique_ptr<vcl::TGraphic> RedFace(int width, int height)
{
    auto jpeg = std::make_unique<vcl::TJPEGImage>();
    jpeg->LoadFromBytes(EncodeJpeg({.width = width, .height = height}));
    return jpeg;
}

TEST(PictureDrawing, AFaceNarrowerAndTallerThanTheControlLeavesTheSkinBesideItAndIsCutBelow)
{
    // The Add face (33 x 18) on its 34 x 17 control.
    vcl::TPicture picture;
    picture.Assign(RedFace(33, 18));
    const QImage control = DrawOnControl(picture, 34, 17);

    EXPECT_TRUE(IsRed(control.pixel(0, 0)));
    // The face covers columns 0 to 32, so this is its last column on the control's last row. Its
    // row 17 is cut off, and column 33 stays blue.
    EXPECT_TRUE(IsRed(control.pixel(32, 16)));
    for (int y = 0; y < 17; ++y) EXPECT_TRUE(IsSkin(control.pixel(33, y))) << "row " << y;
}

TEST(PictureDrawing, AFaceLargerThanTheControlIsDrawnFromItsTopLeftCorner)
{
    vcl::TPicture picture;
    auto face = std::make_unique<vcl::TJPEGImage>();
    // Red where the control is, green beyond it: only red may show.
    face->LoadFromBytes(EncodeJpeg({.width = 64, .height = 48, .pixel = [](int x, int y) {
                                        // Red ends two pixels beyond the control's last pixel at
                                        // 37. A centred face would be shifted by 13 columns and
                                        // show its green column 50 there, and a face shrunk to fit
                                        // would show green as well.
                                        return x < 40 && y < 40 ? Rgb{255, 0, 0} : Rgb{0, 255, 0};
                                    }}));
    picture.Assign(std::move(face));
    const QImage control = DrawOnControl(picture, 38, 38);

    // A step of 37 visits only 0 and 37, the four corners.
    for (int y = 0; y < 38; y += 37)
        for (int x = 0; x < 38; x += 37) EXPECT_TRUE(IsRed(control.pixel(x, y))) << x << "," << y;
}

struct NothingDrawnCase {
    const char* name;
    // A function, because a test parameter has to be copyable and a unique_ptr is not; the graphic
    // is made when the test runs.
    std::function<std::unique_ptr<vcl::TGraphic>()> graphic;
};

void PrintTo(const NothingDrawnCase& c, std::ostream* out) { *out << c.name; }

class PictureDrawingNothing : public ::testing::TestWithParam<NothingDrawnCase> {};

TEST_P(PictureDrawingNothing, LeavesTheSkinShowing)
{
    vcl::TPicture picture;
    picture.Assign(GetParam().graphic());
    const QImage control = DrawOnControl(picture, 34, 17);
    // ASSERT stops at the first wrong pixel instead of reporting up to 578.
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 34; ++x) ASSERT_TRUE(IsSkin(control.pixel(x, y))) << x << "," << y;
}

std::unique_ptr<vcl::TGraphic> JpegFrom(const std::string& bytes)
{
    auto jpeg = std::make_unique<vcl::TJPEGImage>();
    jpeg->LoadFromBytes(bytes);
    return jpeg;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureDrawingNothing,
    ::testing::Values(
        NothingDrawnCase{"no_graphic", [] { return std::unique_ptr<vcl::TGraphic>(); }},
        NothingDrawnCase{"zero_length_file", [] { return JpegFrom(""); }},
        NothingDrawnCase{"damaged_behind_the_header", [] {
                             // Cutting right after the first scan header leaves a picture that
                             // loads but has no pixel data to decode.
                             const std::string face = EncodeJpeg({.width = 33, .height = 18});
                             return JpegFrom(face.substr(0, EndOfFirstScanHeader(face)));
                         }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
