#pragma once
// JPEG pictures, baseline and progressive, through libjpeg.
#include "Picture.h"

#include <memory>
#include <string>

namespace vcl {

// A picture whose header promises more pixels than this is never decoded: it
// loads, and draws nothing, like a damaged one.
inline constexpr long long kMaxJpegDecodePixels = 64LL * 1024 * 1024;

class TJPEGImage : public TGraphic {
public:
    TJPEGImage();
    ~TJPEGImage() override;

    // Keeps `bytes` and, unless they are empty, reads the JPEG header to learn
    // the size; the pixels are decoded at the first Bitmap() call.
    // Throws EJPEG with libjpeg's message number when no header can be read;
    // the picture is then unchanged. Empty bytes give an empty picture.
    void LoadFromBytes(std::string bytes);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Empty() const override { return bytes_.empty(); }
    const QImage* Bitmap() const override;

private:
    std::string bytes_;
    int width_ = 0;
    int height_ = 0;
    // The decode happens inside a const accessor and is kept for later draws.
    mutable std::unique_ptr<QImage> bitmap_;
    mutable bool decoded_ = false;
};

}  // namespace vcl
