#include "../Jpeg.h"

#include "../JpegDecode.h"

#include <QImage>

namespace vcl {

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::LoadFromBytes(std::string bytes)
{
    jpeg::JpegHeader header;
    if (!bytes.empty()) header = jpeg::ReadJpegHeader(bytes);
    bytes_ = std::move(bytes);
    width_ = header.width;
    height_ = header.height;
    bitmap_.reset();
    decoded_ = false;
}

const QImage* TJPEGImage::Bitmap() const
{
    // A picture that cannot be decoded is not tried again at every paint.
    if (!decoded_) {
        bitmap_ = jpeg::DecodeJpeg(bytes_);
        decoded_ = true;
    }
    return bitmap_.get();
}

}  // namespace vcl
