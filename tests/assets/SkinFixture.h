#pragma once
#include "AssetsFolder.h"
#include "tests/support/JpegPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace quenlark::testing {

// The committed skin, decoded once for all the cases that sample it.
class Skin : public ::testing::Test {
protected:
    static void SetUpTestSuite() { skin_ = std::make_unique<JpegPicture>(DecodeJpeg(AssetsFolder() / "skin.jpg")); }
    static void TearDownTestSuite() { skin_.reset(); }
    static const JpegPicture& SkinPicture() { return *skin_; }

private:
    static inline std::unique_ptr<JpegPicture> skin_;
};

inline ::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance)
{
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "RGB(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not within "
                                         << tolerance << " of RGB(" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ")";
}

// Whether some pixel of the inclusive rectangle satisfies the test.
inline bool AnyPixel(const JpegPicture& picture, int left, int top, int right, int bottom,
                     const std::function<bool(const Rgb&)>& test)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (test(picture.At(x, y)))
                return true;
    return false;
}

// Letter ink: black text stays far darker than anything else on the skin.
inline bool IsInk(const Rgb& c)
{
    return c.Luma() < 70;
}

}  // namespace quenlark::testing
