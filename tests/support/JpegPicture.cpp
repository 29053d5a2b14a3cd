/*
 * Decodes a JPEG file into packed RGB rows with libjpeg and turns the library's fatal errors into
 * C++ exceptions. DecodeJpeg owns the file handle, the picture and the error text, while
 * DecodeInto drives libjpeg and fills them. On a fatal error Leave jumps back into DecodeInto,
 * which hands the message out as a string for DecodeJpeg to throw.
 */
#include "tests/support/JpegPicture.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>

namespace quenlark::testing {

namespace {

struct ErrorManager {
    // Has to stay the first member: Leave casts libjpeg's pointer to this base back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void Leave(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    // libjpeg does not expect error_exit to return, so control goes back to the setjmp in
    // DecodeInto.
    std::longjmp(errors->escape, 1);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Everything with a destructor lives outside the function that may longjmp.
void DecodeInto(std::FILE* file, JpegPicture& picture, std::string& error)
{
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = Leave;
    // Returns 0 when first reached and 1 after the jump from Leave, so it must stand before the
    // first libjpeg call that can fail.
    if (setjmp(errors.escape)) {
        error = errors.message;
        jpeg_destroy_decompress(&cinfo);
        return;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);

    picture.width = static_cast<int>(cinfo.image_width);
    picture.height = static_cast<int>(cinfo.image_height);
    picture.components = cinfo.num_components;
    picture.progressive = cinfo.progressive_mode != 0;
    for (int c = 0; c < cinfo.num_components; ++c)
        picture.sampling.emplace_back(cinfo.comp_info[c].h_samp_factor, cinfo.comp_info[c].v_samp_factor);

    // Set between the two calls on purpose: jpeg_read_header chooses a default output space, and
    // jpeg_start_decompress acts on the one it finds.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = picture.rgb.data() + static_cast<size_t>(cinfo.output_scanline) * picture.width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
}

}  // namespace

Rgb JpegPicture::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range("pixel outside the picture");
    // Three bytes a pixel and no padding between rows: in a picture 10 wide, pixel (2, 1) starts
    // at (1 * 10 + 2) * 3 = 36.
    const unsigned char* p = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
}

JpegPicture DecodeJpeg(const std::filesystem::path& file)
{
    std::unique_ptr<std::FILE, FileCloser> handle(std::fopen(file.c_str(), "rb"));
    if (!handle)
        throw std::runtime_error("cannot open " + file.string());
    JpegPicture picture;
    std::string error;
    DecodeInto(handle.get(), picture, error);
    if (!error.empty())
        throw std::runtime_error(file.string() + ": " + error);
    return picture;
}

}  // namespace quenlark::testing
