// Which QT_SCALE_FACTOR values scale the window.
#include "platform/ScaleFactor.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase {
    const char* text;
    std::optional<double> scale;
};

class ScaleFactorText : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleFactorText, OnlyAPlainNumberInRangeIsAScale)
{
    EXPECT_EQ(vcl::ParseScaleFactor(GetParam().text), GetParam().scale) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ScaleFactorText,
    ::testing::Values(ScaleCase{"2", 2.0}, ScaleCase{"1", 1.0}, ScaleCase{"1.5", 1.5},
                      ScaleCase{"1.25", 1.25}, ScaleCase{"0.5", 0.5}, ScaleCase{"8", 8.0},
                      ScaleCase{"02.", 2.0}, ScaleCase{".75", 0.75},
                      // Out of range: a window too small to read or too large for any screen.
                      ScaleCase{"0", std::nullopt}, ScaleCase{"0.49", std::nullopt},
                      ScaleCase{"8.01", std::nullopt}, ScaleCase{"1000000000", std::nullopt},
                      ScaleCase{"99999999999999999999999999999999999999", std::nullopt},
                      // Not a plain number.
                      ScaleCase{"", std::nullopt}, ScaleCase{".", std::nullopt},
                      ScaleCase{"-1", std::nullopt}, ScaleCase{"+2", std::nullopt},
                      ScaleCase{"1e0", std::nullopt}, ScaleCase{"2x", std::nullopt},
                      ScaleCase{" 2", std::nullopt}, ScaleCase{"1,5", std::nullopt},
                      ScaleCase{"1.2.3", std::nullopt}, ScaleCase{"inf", std::nullopt},
                      ScaleCase{"nan", std::nullopt}, ScaleCase{"abc", std::nullopt}));

}  // namespace
