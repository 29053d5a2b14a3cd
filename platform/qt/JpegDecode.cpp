#include "../JpegDecode.h"

#include "../Exceptions.h"
#include "../Jpeg.h"
#include "../JpegSession.h"

#include <QImage>
#include <QtGlobal>

namespace vcl::jpeg {

namespace {

// The libjpeg-turbo output layout whose bytes are exactly a Format_RGB32
// pixel (0xffRRGGBB in native byte order), so rows decode straight into the
// image; the alpha byte libjpeg writes is 0xff.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32Layout = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE kRgb32Layout = JCS_EXT_ARGB;
#endif

const unsigned char* BytesOf(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

long long PixelsOf(const jpeg_decompress_struct& info)
{
    return static_cast<long long>(info.image_width) * info.image_height;
}

bool TooLargeToDecode(const jpeg_decompress_struct& info)
{
    return PixelsOf(info) > kMaxJpegDecodePixels;
}

// libjpeg gets what the image leaves of kMaxDecodeMemory; a picture that
// needs more fails in jpeg_start_decompress, before its big buffers are
// allocated.
void LeaveRoomForTheImage(jpeg_decompress_struct& info)
{
    const long long imageBytes = 4 * PixelsOf(info);
    info.mem->max_memory_to_use = static_cast<long>(kMaxDecodeMemory - imageBytes);
}

}  // namespace

JpegHeader ReadJpegHeader(std::string_view bytes)
{
    JpegSession session(BytesOf(bytes), bytes.size());
    if (!session.Created() || !GuardedReadHeader(&session)) throw EJPEG(session.FailureCode());
    const jpeg_decompress_struct& info = session.Info();
    return {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
}

std::unique_ptr<QImage> DecodeJpeg(std::string_view bytes)
{
    if (bytes.empty()) return nullptr;
    JpegSession session(BytesOf(bytes), bytes.size());
    if (!session.Created()) return nullptr;
    session.TreatWarningsAsDamage();
    if (!GuardedReadHeader(&session)) return nullptr;

    jpeg_decompress_struct& info = session.Info();
    // Checked before libjpeg allocates anything that grows with the picture.
    if (TooLargeToDecode(info)) return nullptr;
    LeaveRoomForTheImage(info);
    info.out_color_space = kRgb32Layout;
    if (!GuardedStartDecompress(&session)) return nullptr;

    auto image = std::make_unique<QImage>(static_cast<int>(info.output_width),
                                          static_cast<int>(info.output_height),
                                          QImage::Format_RGB32);
    if (image->isNull()) return nullptr;
    if (!GuardedReadAllRows(&session, image->bits(), static_cast<std::size_t>(image->bytesPerLine())))
        return nullptr;
    return image;
}

}  // namespace vcl::jpeg
