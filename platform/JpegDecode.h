#pragma once
// The two moments at which a JPEG picture meets libjpeg: its header is read
// when it is loaded, its pixels are decoded when it is first drawn.
#include <memory>
#include <string_view>

class QImage;

namespace vcl::jpeg {

struct JpegHeader {
    int width = 0;
    int height = 0;
};

// Reads the header at the start of `bytes`.
// Throws EJPEG with libjpeg's message number when no header can be read.
JpegHeader ReadJpegHeader(std::string_view bytes);

// The whole picture in Format_RGB32, or nullptr when it cannot be drawn: no
// bytes, damaged data (any error or warning from libjpeg), more pixels than
// kMaxJpegDecodePixels, or a colour model libjpeg cannot turn into RGB (CMYK).
std::unique_ptr<QImage> DecodeJpeg(std::string_view bytes);

}  // namespace vcl::jpeg
