// Decoding a JPEG picture's pixels at the first draw: colours as encoded,
// every kind of picture the program ships, and nothing drawn (but no crash
// and no huge allocation) for damaged or oversized pictures.
#include "WorkingFolder.h"

#include "platform/Exceptions.h"
#include "platform/Jpeg.h"
#include "platform/Picture.h"
#include "tests/support/JpegWriter.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <vector>

namespace {

using namespace quenlark::testing;

using vcl::TJPEGImage;

// Six 16 x 16 fields, each as large as a 4:2:0 block group, so that every
// field centre keeps its colour under any subsampling.
const std::vector<Rgb> kFieldColours = {
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {255, 255, 255},
    {0, 0, 0},
    {128, 64, 192},
};

Rgb FieldColour(int x, int y)
{
    return kFieldColours[static_cast<size_t>((y / 16) * 3 + x / 16)];
}

// JPEG is lossy; at quality 95 a flat field comes back within a few steps.
constexpr int kTolerance = 8;

void ExpectColourNear(const QImage& image, int x, int y, Rgb expected)
{
    const QRgb got = image.pixel(x, y);
    EXPECT_NEAR(qRed(got), expected.r, kTolerance) << "at " << x << "," << y;
    EXPECT_NEAR(qGreen(got), expected.g, kTolerance) << "at " << x << "," << y;
    EXPECT_NEAR(qBlue(got), expected.b, kTolerance) << "at " << x << "," << y;
}

std::unique_ptr<TJPEGImage> Loaded(const std::string& bytes)
{
    auto jpeg = std::make_unique<TJPEGImage>();
    jpeg->LoadFromBytes(bytes);
    return jpeg;
}

struct ColourCase {
    const char* name;
    ColourModel model;
    bool progressive;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class JpegColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(JpegColours, DecodeToTheEncodedColours)
{
    const ColourCase& c = GetParam();
    const auto jpeg = Loaded(EncodeJpeg(
        {.width = 48, .height = 32, .model = c.model, .progressive = c.progressive, .pixel = FieldColour}));

    const QImage* bitmap = jpeg->Bitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->size(), QSize(48, 32));
    EXPECT_EQ(bitmap->format(), QImage::Format_RGB32);
    for (int field = 0; field < 6; ++field) {
        const int x = (field % 3) * 16 + 8;
        const int y = (field / 3) * 16 + 8;
        ExpectColourNear(*bitmap, x, y, FieldColour(x, y));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegColours,
                         ::testing::Values(ColourCase{"baseline_444", ColourModel::Colour444, false},
                                           ColourCase{"baseline_420", ColourModel::Colour420, false},
                                           ColourCase{"progressive_444", ColourModel::Colour444, true},
                                           ColourCase{"progressive_420", ColourModel::Colour420, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JpegDecode, GrayscaleComesOutAsEqualRedGreenAndBlue)
{
    const auto jpeg = Loaded(EncodeJpeg({.width = 48, .height = 16, .model = ColourModel::Grayscale, .pixel = [](int x, int) { return Rgb{x < 16 ? 0 : x < 32 ? 128
                                                                                                                                                              : 255}; }}));
    const QImage* bitmap = jpeg->Bitmap();
    ASSERT_NE(bitmap, nullptr);
    ExpectColourNear(*bitmap, 8, 8, {0, 0, 0});
    ExpectColourNear(*bitmap, 24, 8, {128, 128, 128});
    ExpectColourNear(*bitmap, 40, 8, {255, 255, 255});
}

TEST(JpegDecode, TheEdgesOfAPictureThatIsNotAWholeNumberOfBlocksAreDecoded)
{
    // The initial faces are 33 x 18: one column and two rows into a further block.
    const auto jpeg = Loaded(EncodeJpeg({.width = 33, .height = 18, .pixel = [](int x, int y) {
                                             return x == 32 || y == 17 ? Rgb{255, 255, 255} : Rgb{200, 0, 0};
                                         }}));
    const QImage* bitmap = jpeg->Bitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->size(), QSize(33, 18));
    ExpectColourNear(*bitmap, 0, 0, {200, 0, 0});
    // Sharp edges ring more than flat fields; the edge pixels are still near white.
    const QRgb corner = bitmap->pixel(32, 17);
    EXPECT_GT(qRed(corner), 200);
    EXPECT_GT(qGreen(corner), 170);
}

TEST(JpegDecode, DecodesOnceAndKeepsThePixels)
{
    const auto jpeg = Loaded(EncodeJpeg({.width = 16, .height = 16}));
    const QImage* first = jpeg->Bitmap();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(jpeg->Bitmap(), first);
    EXPECT_EQ(jpeg->Bitmap(), first);
}

TEST(JpegDecode, ALoadedFileIsDecodedFromTheBytesReadAtLoadNotFromTheFileAtDrawTime)
{
    WorkingFolder folder;
    WriteFile("face.jpg", EncodeJpeg({.width = 16, .height = 16, .pixel = [](int, int) { return Rgb{0, 0, 255}; }}));
    vcl::TPicture picture;
    picture.LoadFromFile("face.jpg");
    WriteFile("face.jpg", "overwritten");

    const QImage* bitmap = picture.Graphic()->Bitmap();
    ASSERT_NE(bitmap, nullptr);
    ExpectColourNear(*bitmap, 8, 8, {0, 0, 255});
}

TEST(JpegDecode, LoadingNewBytesDropsTheOldPixels)
{
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(EncodeJpeg({.width = 16, .height = 16, .pixel = [](int, int) { return Rgb{255, 0, 0}; }}));
    ASSERT_NE(jpeg.Bitmap(), nullptr);
    jpeg.LoadFromBytes(EncodeJpeg({.width = 24, .height = 8, .pixel = [](int, int) { return Rgb{0, 255, 0}; }}));
    const QImage* bitmap = jpeg.Bitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->size(), QSize(24, 8));
    ExpectColourNear(*bitmap, 4, 4, {0, 255, 0});
}

TEST(JpegDecode, AFailedLoadLeavesThePictureAsItWas)
{
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(EncodeJpeg({.width = 16, .height = 12}));
    EXPECT_THROW(jpeg.LoadFromBytes("not a picture"), vcl::EJPEG);
    EXPECT_EQ(jpeg.Width(), 16);
    EXPECT_EQ(jpeg.Height(), 12);
    EXPECT_NE(jpeg.Bitmap(), nullptr);
}

// Pictures that load but have nothing to draw.
struct NothingToDrawCase {
    const char* name;
    std::function<std::string()> bytes;
};

void PrintTo(const NothingToDrawCase& c, std::ostream* out) { *out << c.name; }

std::string CutAfterScanHeader(const std::string& jpeg)
{
    return jpeg.substr(0, EndOfFirstScanHeader(jpeg));
}

std::string CutHalfway(const std::string& jpeg)
{
    return jpeg.substr(0, jpeg.size() / 2);
}

Rgb Gradient(int x, int y)
{
    return {x * 4, y * 4, 128};
}

class JpegNothingToDraw : public ::testing::TestWithParam<NothingToDrawCase> {};

TEST_P(JpegNothingToDraw, LoadsAndHasNoBitmap)
{
    TJPEGImage jpeg;
    ASSERT_NO_THROW(jpeg.LoadFromBytes(GetParam().bytes()));
    EXPECT_EQ(jpeg.Bitmap(), nullptr);
    EXPECT_EQ(jpeg.Bitmap(), nullptr);  // and asking again is just as safe
}

const std::string kNoise = [] {
    std::string noise;
    unsigned state = 12345;
    for (int i = 0; i < 4000; ++i) {
        state = state * 1103515245u + 12345u;
        noise += static_cast<char>(state >> 24);
    }
    return noise;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, JpegNothingToDraw,
    ::testing::Values(
        NothingToDrawCase{"empty", [] { return std::string(); }},
        NothingToDrawCase{"baseline_cut_after_the_header",
                          [] { return CutAfterScanHeader(EncodeJpeg({.width = 64, .height = 64})); }},
        NothingToDrawCase{"baseline_cut_halfway",
                          [] { return CutHalfway(EncodeJpeg({.width = 64, .height = 64, .pixel = Gradient})); }},
        NothingToDrawCase{"progressive_cut_after_the_header",
                          [] { return CutAfterScanHeader(EncodeJpeg({.width = 64, .height = 64, .progressive = true})); }},
        NothingToDrawCase{"progressive_cut_halfway",
                          [] { return CutHalfway(EncodeJpeg({.width = 64, .height = 64, .progressive = true, .pixel = Gradient})); }},
        NothingToDrawCase{"noise_after_the_header",
                          [] { return CutAfterScanHeader(EncodeJpeg({.width = 64, .height = 64})) + kNoise; }},
        NothingToDrawCase{"cmyk", [] { return EncodeJpeg({.width = 16, .height = 16, .model = ColourModel::Cmyk}); }},
        // libjpeg never sees these pixel counts: the size alone rules them out.
        NothingToDrawCase{"baseline_header_claiming_65500_squared",
                          [] { return WithFrameSize(EncodeJpeg({.width = 16, .height = 16}), 65500, 65500); }},
        NothingToDrawCase{"progressive_header_claiming_65500_squared",
                          [] { return WithFrameSize(EncodeJpeg({.width = 16, .height = 16, .progressive = true}), 65500, 65500); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JpegDecode, AWholePictureJustOverTheSizeBoundIsNotDecoded)
{
    // A real, complete picture: without the bound it would decode to ~270 MB.
    const int width = 65500;
    const int height = static_cast<int>(vcl::kMaxJpegDecodePixels / width) + 1;
    ASSERT_GT(static_cast<long long>(width) * height, vcl::kMaxJpegDecodePixels);
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(EncodeJpeg({.width = width, .height = height, .quality = 10, .pixel = [](int, int) { return Rgb{90, 90, 90}; }}));
    EXPECT_EQ(jpeg.Width(), width);
    EXPECT_EQ(jpeg.Height(), height);
    EXPECT_EQ(jpeg.Bitmap(), nullptr);
}

TEST(JpegDecode, AProgressivePictureWhoseDecodeWouldPassTheMemoryBoundIsNotDecoded)
{
    // Within the pixel bound, but a progressive picture keeps every
    // coefficient until its last scan (6 bytes a pixel in full colour) beside
    // the decoded image (4 bytes a pixel): 640 MB for this one, from a file of
    // under a megabyte (a few hundred bytes with arithmetic coding).
    const int side = 8192;
    ASSERT_LE(static_cast<long long>(side) * side, vcl::kMaxJpegDecodePixels);
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(EncodeJpeg({.width = side, .height = side, .progressive = true, .quality = 10, .pixel = [](int, int) { return Rgb{200, 30, 30}; }}));
    EXPECT_EQ(jpeg.Width(), side);
    EXPECT_EQ(jpeg.Bitmap(), nullptr);
}

TEST(JpegDecode, AProgressivePictureWithHundredsOfScansIsNotDecoded)
{
    // Each scan makes libjpeg pass over the whole picture again, so a small
    // file with endless scans could keep the program busy for minutes.
    const auto decodes = [](int steps) {
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(EncodeJpeg({.width = 16, .height = 16, .progressive = true, .acStepsPerCoefficient = steps, .pixel = FieldColour}));
        return jpeg.Bitmap() != nullptr;
    };
    EXPECT_TRUE(decodes(1));   // 190 scans: unusual, but within reason
    EXPECT_TRUE(decodes(2));   // 379 scans
    EXPECT_FALSE(decodes(3));  // 568 scans
}

}  // namespace
