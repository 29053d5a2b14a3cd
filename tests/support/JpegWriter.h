#pragma once
// Makes real JPEG files with libjpeg's compressor, for the tests.
#include "tests/support/Rgb.h"

#include <cstdint>
#include <functional>
#include <string>

namespace quenlark::testing {

enum class ColourModel { Colour444,
                         Colour420,
                         Grayscale,
                         Cmyk };

struct JpegRecipe {
    int width = 8;
    int height = 8;
    ColourModel model = ColourModel::Colour444;
    bool progressive = false;
    int quality = 95;
    // For a progressive colour picture: one scan per AC coefficient and
    // component, each sent in this many successive-approximation steps
    // (0: libjpeg's usual ten-scan script). Gives 1 + 189 * steps scans.
    int acStepsPerCoefficient = 0;
    // The colour of each pixel; grayscale pictures take the red channel.
    std::function<Rgb(int x, int y)> pixel = [](int, int) { return Rgb{255, 0, 0}; };
};

std::string EncodeJpeg(const JpegRecipe& recipe);

// The offset just past the start-of-scan segment, where the entropy-coded
// data of the first scan begins; npos when there is none.
size_t EndOfFirstScanHeader(const std::string& jpeg);

// Rewrites the picture size in the start-of-frame segment.
std::string WithFrameSize(std::string jpeg, int width, int height);

}  // namespace quenlark::testing
