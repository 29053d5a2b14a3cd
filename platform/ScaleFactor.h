#pragma once
// The one scale the window follows: the one a user asks for on purpose.
#include <optional>
#include <string_view>

namespace vcl {

// The smallest and largest whole-window scale the program accepts.
constexpr double kMinimumScale = 0.5;
constexpr double kMaximumScale = 8.0;

// The scale a QT_SCALE_FACTOR value asks for: a plain decimal number from
// kMinimumScale to kMaximumScale ("2", "1.5"); nothing for any other text.
std::optional<double> ParseScaleFactor(std::string_view text);

}  // namespace vcl
