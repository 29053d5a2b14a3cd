/*
 * Encodes a JpegRecipe into JPEG bytes in memory with libjpeg, and finds or patches header
 * segments in such bytes. EncodeJpeg sets up the compressor, has FillRow produce one row at a time
 * from the recipe's pixel function, and copies the finished buffer into a string. On the reading
 * side, FindSegment walks the marker segments by their length fields; the two public helpers use
 * it to reach the first scan header and the frame header.
 */
#include "tests/support/JpegWriter.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace quenlark::testing {

namespace {

int Components(ColourModel model)
{
    switch (model) {
    case ColourModel::Grayscale: return 1;
    case ColourModel::Cmyk: return 4;
    default: return 3;
    }
}

// Has to run after jpeg_set_defaults, which sets up comp_info and would overwrite these factors.
// For 4:2:0 only component 0, the luma, is set to 2x2; the two chroma components keep their
// default 1x1 and so get half the resolution each way. Grayscale and CMYK keep libjpeg's defaults.
void SetSampling(jpeg_compress_struct& info, ColourModel model)
{
    if (model == ColourModel::Colour444) {
        for (int c = 0; c < info.num_components; ++c) {
            info.comp_info[c].h_samp_factor = 1;
            info.comp_info[c].v_samp_factor = 1;
        }
    } else if (model == ColourModel::Colour420) {
        info.comp_info[0].h_samp_factor = 2;
        info.comp_info[0].v_samp_factor = 2;
    }
}

// A valid but long progressive script: the DC of all components first, then
// every AC coefficient of every component on its own, refined bit by bit.
std::vector<jpeg_scan_info> ManyScans(int stepsPerCoefficient)
{
    std::vector<jpeg_scan_info> scans;
    // The fields are the number of components, their indexes, the first and last coefficient, then
    // the previous and the new bit position.
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
    for (int component = 0; component < 3; ++component) {
        for (int k = 1; k <= 63; ++k) {
            int bit = stepsPerCoefficient - 1;
            // With 3 steps, bit starts at 2: this scan sends the coefficient down to bit 2, and
            // the loop below adds the refinements 2 to 1 and 1 to 0. That makes 1 + 189 * 3 = 568
            // scans in all.
            scans.push_back({1, {component}, k, k, 0, bit});
            for (; bit > 0; --bit) scans.push_back({1, {component}, k, k, bit, bit - 1});
        }
    }
    return scans;
}

// The row must already hold width * components bytes; each pixel is written in the component order
// that EncodeJpeg declares to libjpeg.
void FillRow(const JpegRecipe& recipe, int y, std::vector<unsigned char>& row)
{
    const int components = Components(recipe.model);
    for (int x = 0; x < recipe.width; ++x) {
        const Rgb c = recipe.pixel(x, y);
        unsigned char* out = &row[static_cast<size_t>(x * components)];
        if (components == 1) {
            out[0] = static_cast<unsigned char>(c.r);
        } else if (components == 3) {
            out[0] = static_cast<unsigned char>(c.r);
            out[1] = static_cast<unsigned char>(c.g);
            out[2] = static_cast<unsigned char>(c.b);
        } else {
            // CMYK as the plain complement with no black: red (255, 0, 0) becomes 0, 255, 255, 0.
            out[0] = static_cast<unsigned char>(255 - c.r);
            out[1] = static_cast<unsigned char>(255 - c.g);
            out[2] = static_cast<unsigned char>(255 - c.b);
            out[3] = 0;
        }
    }
}

}  // namespace

std::string EncodeJpeg(const JpegRecipe& recipe)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);  // a broken recipe ends the test program
    jpeg_create_compress(&info);
    // libjpeg allocates this buffer and may replace it with a larger one as it grows. Pointer and
    // size are final only after jpeg_finish_compress, and freeing the buffer is left to this
    // function.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(recipe.width);
    info.image_height = static_cast<JDIMENSION>(recipe.height);
    info.input_components = Components(recipe.model);
    info.in_color_space = recipe.model == ColourModel::Grayscale ? JCS_GRAYSCALE
                          : recipe.model == ColourModel::Cmyk    ? JCS_CMYK
                                                                 : JCS_RGB;
    // Reads in_color_space, so that must be set by now; the quality, sampling and scan settings
    // below change its defaults and must follow it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, recipe.quality, TRUE);
    SetSampling(info, recipe.model);
    if (recipe.progressive) jpeg_simple_progression(&info);
    // Lives until the function returns because scan_info only points into it while libjpeg
    // compresses. With 0 steps its entries carry a bit position of -1, and the condition below
    // keeps them from libjpeg.
    const std::vector<jpeg_scan_info> scans = ManyScans(recipe.acStepsPerCoefficient);
    if (recipe.progressive && recipe.acStepsPerCoefficient > 0) {
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }

    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(recipe.width * info.input_components));
    while (info.next_scanline < info.image_height) {
        FillRow(recipe, static_cast<int>(info.next_scanline), row);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return jpeg;
}

namespace {

// Offset of the first marker segment of the given kind, or npos.
size_t FindSegment(const std::string& jpeg, bool (*isKind)(unsigned char))
{
    size_t at = 2;  // past SOI
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        if (isKind(marker)) return at;
        // The length is stored high byte first and counts its own two bytes but not the marker's:
        // 00 10 means 16, so the next segment starts 18 bytes on.
        const size_t length = static_cast<unsigned char>(jpeg[at + 2]) * 256u + static_cast<unsigned char>(jpeg[at + 3]);
        at += 2 + length;
    }
    return std::string::npos;
}

// Takes an offset returned by FindSegment, which has checked that the marker and both length bytes
// are there.
size_t SegmentEnd(const std::string& jpeg, size_t at)
{
    return at + 2 + static_cast<unsigned char>(jpeg[at + 2]) * 256u + static_cast<unsigned char>(jpeg[at + 3]);
}

}  // namespace

size_t EndOfFirstScanHeader(const std::string& jpeg)
{
    const size_t sos = FindSegment(jpeg, [](unsigned char m) { return m == 0xDA; });
    return sos == std::string::npos ? sos : SegmentEnd(jpeg, sos);
}

std::string WithFrameSize(std::string jpeg, int width, int height)
{
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    const size_t sof = FindSegment(jpeg, [](unsigned char m) {
        return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
    });
    if (sof == std::string::npos) throw std::logic_error("no frame header");
    // Marker, length and precision take the first five bytes; height comes next, then width, each
    // high byte first. A width of 300 is stored as 1 and 44. The scan data stays as it was, so the
    // header can claim a size the picture does not have.
    jpeg[sof + 5] = static_cast<char>(height >> 8);
    jpeg[sof + 6] = static_cast<char>(height & 0xFF);
    jpeg[sof + 7] = static_cast<char>(width >> 8);
    jpeg[sof + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

}  // namespace quenlark::testing
