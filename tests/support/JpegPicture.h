#pragma once
// A JPEG file decoded in full with libjpeg, with the header facts the
// artwork has to get right.
#include "tests/support/Rgb.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace quenlark::testing {

struct JpegPicture {
    int width = 0;
    int height = 0;
    int components = 0;
    bool progressive = false;
    std::vector<std::pair<int, int>> sampling;  // h and v factor of each component
    std::vector<unsigned char> rgb;

    Rgb At(int x, int y) const;
};

// Throws std::runtime_error with libjpeg's message when the file cannot be
// read or decoded.
JpegPicture DecodeJpeg(const std::filesystem::path& file);

}  // namespace quenlark::testing
