// The program icon: eight square sizes with a real alpha channel.

#include "AssetsFolder.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace quenlark::testing;

// The parameter is the side in pixels; it picks the file and is also the size expected of it.
class Icon : public ::testing::TestWithParam<int> {
protected:
    QImage Picture() const
    {
        const auto file = AssetsFolder() / "icon" / ("quenlark-" + std::to_string(GetParam()) + ".png");
        return QImage(QString::fromStdString(file.string()));
    }
};

TEST_P(Icon, IsASquareThirtyTwoBitPictureWithAlpha)
{
    const QImage image = Picture();
    // QImage reports a failed load as a null image; stopping here keeps the later checks from
    // reading pixels that do not exist.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), GetParam());
    EXPECT_EQ(image.height(), GetParam());
    EXPECT_EQ(image.depth(), 32);
    EXPECT_TRUE(image.hasAlphaChannel());
}

TEST_P(Icon, EnvelopesStandOnATransparentGround)
{
    const QImage image = Picture();
    ASSERT_FALSE(image.isNull());
    const int last = GetParam() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << ", " << corner.y();
    // The centre must be fully opaque, which a wholly transparent picture would fail: (8, 8) in
    // the 16-pixel icon.
    EXPECT_EQ(qAlpha(image.pixel(GetParam() / 2, GetParam() / 2)), 255);

    // The remainder by 255 is zero for alpha 0 and 255 alone, so this counts the half-transparent
    // pixels. The 16-pixel icon needs at least 17 of them.
    int partial = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            partial += (qAlpha(image.pixel(x, y)) % 255 != 0) ? 1 : 0;
    EXPECT_GT(partial, GetParam()) << "soft edges and shadows need alpha between the extremes";
}

INSTANTIATE_TEST_SUITE_P(AllSizes, Icon, ::testing::Values(16, 24, 32, 48, 64, 72, 96, 128),
                         [](const auto& info) { return "size_" + std::to_string(info.param); });

}  // namespace
