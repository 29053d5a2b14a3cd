#include "ScaleFactor.h"

#include <algorithm>
#include <charconv>

namespace vcl {

std::optional<double> ParseScaleFactor(std::string_view text)
{
    // Digits with at most one decimal point: no sign, exponent, blank, "inf"
    // or "nan", and the same reading in every locale.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.';
    });
    if (!plain || std::count(text.begin(), text.end(), '.') > 1) return std::nullopt;
    double scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale,
                                              std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (scale < kMinimumScale || scale > kMaximumScale) return std::nullopt;
    return scale;
}

}  // namespace vcl
