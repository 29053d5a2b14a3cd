#pragma once
#include <filesystem>

class QImage;

namespace draw {

struct JpegOptions {
    int quality = 92;
    bool progressive = false;
};

// Writes the image as a three-component JPEG with no chroma subsampling
// (every component sampled 1 x 1), so thin red and blue lines stay sharp.
// Throws std::runtime_error when the file cannot be written.
void writeJpeg(const QImage& image, const std::filesystem::path& file, const JpegOptions& options);

}  // namespace draw
