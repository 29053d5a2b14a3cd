/*
 * Compresses an image to JPEG wholly in memory and only then opens the output file. An error that
 * makes libjpeg end the process therefore leaves an existing file untouched. Failures of the file
 * stream are reported by exception instead.
 */
#include "JpegWriter.h"

#include <QImage>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace draw {

namespace {

// libjpeg's default error handler prints its message and ends the process,
// which is the right thing for a build tool: a half-written picture must not
// be committed.
std::vector<unsigned char> compress(const QImage& image, const JpegOptions& options)
{
    // Three bytes per pixel in R, G, B order, as declared to libjpeg below; any alpha is dropped.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one and may replace it as it grows, so pointer and
    // size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    // This must follow jpeg_set_defaults, which fills comp_info and would put back 2 x 2 luma
    // sampling.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    cinfo.optimize_coding = TRUE;
    cinfo.dct_method = JDCT_ISLOW;  // exact integer DCT: the same bytes on every CPU
    if (options.progressive)
        jpeg_simple_progression(&cinfo);

    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are fetched singly because QImage pads each to a multiple of four bytes.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

}  // namespace

void writeJpeg(const QImage& image, const std::filesystem::path& file, const JpegOptions& options)
{
    const std::vector<unsigned char> bytes = compress(image, options);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so the test below also catches a failure there, as well as a
    // failed open or write.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace draw
