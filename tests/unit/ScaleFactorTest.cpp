// Which QT_SCALE_FACTOR values scale the window.
#include "platform/ScaleFactor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Runs a table of texts through vcl::ParseScaleFactor and compares each result with an expected
// optional. A row's name becomes the suffix of its test, so it must be unique and keep to letters,
// digits and underscores. Its text goes to the parser, and a scale of nullopt means that the text
// must be refused.
struct ScaleCase {
    const char* name;
    const char* text;
    std::optional<double> scale;
};

class ScaleFactorText : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleFactorText, OnlyAPlainNumberInRangeIsAScale)
{
    // Comparing two optionals checks presence and value at once. The doubles are compared exactly,
    // which works because the accepted values, such as 0.75 and 1.25, have exact binary forms; a
    // row for 1.1 would also depend on rounding.
    EXPECT_EQ(vcl::ParseScaleFactor(GetParam().text), GetParam().scale) << GetParam().text;
}

// Both bounds belong to the range: 0.5 and 8 are accepted, 0.49 and 8.01 are not.
INSTANTIATE_TEST_SUITE_P(
    Values, ScaleFactorText,
    ::testing::Values(ScaleCase{"two", "2", 2.0}, ScaleCase{"one", "1", 1.0},
                      ScaleCase{"one_and_a_half", "1.5", 1.5}, ScaleCase{"one_and_a_quarter", "1.25", 1.25},
                      ScaleCase{"half_the_least", "0.5", 0.5}, ScaleCase{"eight_the_most", "8", 8.0},
                      ScaleCase{"leading_zero_trailing_dot", "02.", 2.0}, ScaleCase{"no_leading_digit", ".75", 0.75},
                      // Out of range: a window too small to read or too large for any screen.
                      ScaleCase{"zero", "0", std::nullopt}, ScaleCase{"below_half", "0.49", std::nullopt},
                      ScaleCase{"above_eight", "8.01", std::nullopt},
                      ScaleCase{"a_billion", "1000000000", std::nullopt},
                      ScaleCase{"beyond_any_integer", "99999999999999999999999999999999999999", std::nullopt},
                      // Not a plain number.
                      ScaleCase{"empty", "", std::nullopt}, ScaleCase{"dot_only", ".", std::nullopt},
                      ScaleCase{"minus_sign", "-1", std::nullopt}, ScaleCase{"plus_sign", "+2", std::nullopt},
                      ScaleCase{"exponent", "1e0", std::nullopt}, ScaleCase{"letter_after", "2x", std::nullopt},
                      ScaleCase{"blank_before", " 2", std::nullopt}, ScaleCase{"decimal_comma", "1,5", std::nullopt},
                      ScaleCase{"two_dots", "1.2.3", std::nullopt}, ScaleCase{"inf", "inf", std::nullopt},
                      ScaleCase{"nan", "nan", std::nullopt}, ScaleCase{"letters", "abc", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
