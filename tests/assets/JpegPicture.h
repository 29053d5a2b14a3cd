#pragma once
// A JPEG file decoded in full with libjpeg, with the header facts the
// artwork has to get right.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct Rgb {
    int r, g, b;
    int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

struct JpegPicture {
    int width = 0;
    int height = 0;
    int components = 0;
    bool progressive = false;
    std::vector<std::pair<int, int>> sampling;  // h and v factor of each component
    std::vector<unsigned char> rgb;

    Rgb at(int x, int y) const;
};

// Throws std::runtime_error with libjpeg's message when the file cannot be
// read or decoded.
JpegPicture decodeJpeg(const std::filesystem::path& file);

inline std::filesystem::path assetsDir()
{
    return QUENLARK_ASSETS_DIR;
}
