// Writes the picture that picture_test embeds as a Qt resource: 12 x 10, green.
#include "tests/support/JpegWriter.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const std::string jpeg = quenlark::testing::EncodeJpeg(
        {.width = 12, .height = 10, .pixel = [](int, int) { return quenlark::testing::Rgb{0, 255, 0}; }});
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) return 1;
    const bool written = std::fwrite(jpeg.data(), 1, jpeg.size(), out) == jpeg.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
