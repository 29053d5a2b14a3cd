// Fuzzes a face file as the picture buttons meet it: the bytes are loaded
// (only the JPEG header is read) and then drawn for the first time (the
// pixels are decoded). For any bytes, neither step crashes, reads out of
// bounds or allocates without bound (scripts/fuzz runs this target under a
// memory limit, so a header that lies about its size is a finding); the load
// either fails with the JPEG error or succeeds, and a decoded picture has the
// size its header gave and stays within the pixel bound.
#include "platform/Exceptions.h"
#include "platform/Jpeg.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Check(bool kept, const char* what)
{
    if (kept) return;
    std::fprintf(stderr, "face file fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vcl::TJPEGImage face;
    try {
        face.LoadFromBytes(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const vcl::EJPEG&) {
        return 0;  // no JPEG header: the load's own error, the face is not taken
    }
    Check(face.Empty() == (size == 0), "only empty bytes give an empty face");

    const QImage* bitmap = face.Bitmap();
    if (bitmap != nullptr) {
        Check(bitmap->width() == face.Width() && bitmap->height() == face.Height(),
              "the decoded picture is not the size its header gave");
        Check(static_cast<long long>(bitmap->width()) * bitmap->height() <= vcl::kMaxJpegDecodePixels,
              "a picture over the pixel bound was decoded");
        Check(bitmap->format() == QImage::Format_RGB32, "the decoded picture is not RGB32");
    }
    Check(face.Bitmap() == bitmap, "the second draw decoded again");
    return 0;
}
