#pragma once
// One libjpeg decompression, wrapped so that C++ code can drive it safely.
//
// libjpeg reports a fatal error by calling error_exit, which must not return.
// A C++ exception thrown from there would unwind through libjpeg's C frames,
// so error_exit longjmps instead, and only to the small Guarded* functions
// below: they hold no C++ object with a destructor, so the jump skips nothing.
// Callers see a plain bool and the library's message number.
#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace vcl::jpeg {

// The most one decode may hold at once: libjpeg's whole-picture buffers and
// the decoded image beside them. A progressive picture keeps every
// coefficient until its last scan (6 bytes a pixel in full colour), so within
// the pixel bound libjpeg alone could take 384 MB on top of a 256 MB image,
// from a file of a few hundred bytes. A larger need fails cleanly instead of
// exhausting memory on a header that lies about its size; baseline decoding
// needs only a few rows. A session gives libjpeg all of it; the decode then
// leaves room for the image. (scripts/fuzz reads the number from here.)
inline constexpr long kMaxDecodeMemory = 512L * 1024 * 1024;

struct ErrorTrap {
    jpeg_error_mgr manager;  // first, so libjpeg's err pointer is also ours
    std::jmp_buf jump;
    bool warningsAreFatal;  // set while decoding pixels: a warning means damage
    int failureCode;        // libjpeg's message number of the failure
};

// Owns a decompressor reading from `bytes`, which must outlive the session.
// Nothing is printed: libjpeg's message output is silenced.
class JpegSession {
public:
    JpegSession(const unsigned char* bytes, std::size_t size);
    JpegSession(const JpegSession&) = delete;
    JpegSession& operator=(const JpegSession&) = delete;
    ~JpegSession();

    // False when the decompressor could not be created (out of memory).
    bool Created() const { return created_; }
    jpeg_decompress_struct& Info() { return info_; }
    int FailureCode() const { return trap_.failureCode; }
    void TreatWarningsAsDamage() { trap_.warningsAreFatal = true; }

private:
    friend bool GuardedReadHeader(JpegSession*);
    friend bool GuardedStartDecompress(JpegSession*);
    friend bool GuardedReadAllRows(JpegSession*, unsigned char*, std::size_t);

    jpeg_decompress_struct info_{};  // zeroed: destroying it is safe at any stage
    ErrorTrap trap_{};
    jpeg_progress_mgr progress_{};
    bool created_ = false;
};

// jpeg_read_header, requiring an image.
bool GuardedReadHeader(JpegSession* session);
// jpeg_start_decompress; for a progressive picture this reads every scan.
bool GuardedStartDecompress(JpegSession* session);
// Reads every output row into `pixels`, one row each `bytesPerLine` bytes.
bool GuardedReadAllRows(JpegSession* session, unsigned char* pixels, std::size_t bytesPerLine);

}  // namespace vcl::jpeg
