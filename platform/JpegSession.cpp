#include "JpegSession.h"

#include <jerror.h>

namespace vcl::jpeg {

namespace {

// A progressive picture may hold any number of scans, each of which makes
// libjpeg pass over the whole coefficient buffer; real encoders write about ten.
constexpr int kMaxScans = 500;

ErrorTrap* TrapOf(j_common_ptr info)
{
    // ErrorTrap starts with its jpeg_error_mgr, which is what err points to.
    return reinterpret_cast<ErrorTrap*>(info->err);
}

[[noreturn]] void JumpToTrap(j_common_ptr info, int messageCode)
{
    ErrorTrap* trap = TrapOf(info);
    trap->failureCode = messageCode;
    std::longjmp(trap->jump, 1);
}

[[noreturn]] void TrapErrorExit(j_common_ptr info)
{
    JumpToTrap(info, info->err->msg_code);
}

// Level -1 is a warning about damaged data; higher levels are trace output.
void TrapMessage(j_common_ptr info, int level)
{
    if (level < 0 && TrapOf(info)->warningsAreFatal) JumpToTrap(info, info->err->msg_code);
}

void DiscardOutput(j_common_ptr) {}

void LimitScans(j_common_ptr info)
{
    const auto* decompressor = reinterpret_cast<j_decompress_ptr>(info);
    if (decompressor->input_scan_number > kMaxScans) JumpToTrap(info, JERR_BAD_PROGRESSION);
}

void InstallTrap(ErrorTrap* trap)
{
    jpeg_std_error(&trap->manager);
    trap->manager.error_exit = TrapErrorExit;
    trap->manager.emit_message = TrapMessage;
    trap->manager.output_message = DiscardOutput;
    trap->warningsAreFatal = false;
    trap->failureCode = 0;
}

bool GuardedCreate(jpeg_decompress_struct* info, ErrorTrap* trap)
{
    if (setjmp(trap->jump)) return false;
    jpeg_create_decompress(info);
    return true;
}

}  // namespace

JpegSession::JpegSession(const unsigned char* bytes, std::size_t size)
{
    InstallTrap(&trap_);
    info_.err = &trap_.manager;
    created_ = GuardedCreate(&info_, &trap_);
    if (!created_) return;
    info_.mem->max_memory_to_use = kMaxDecodeMemory;
    progress_.progress_monitor = LimitScans;
    info_.progress = &progress_;
    jpeg_mem_src(&info_, bytes, static_cast<unsigned long>(size));
}

JpegSession::~JpegSession()
{
    // Also releases a decompressor that a failure left in the middle of a
    // step, or whose creation failed after its memory manager was set up.
    jpeg_destroy_decompress(&info_);
}

bool GuardedReadHeader(JpegSession* session)
{
    if (setjmp(session->trap_.jump)) return false;
    jpeg_read_header(&session->info_, TRUE);
    return true;
}

bool GuardedStartDecompress(JpegSession* session)
{
    if (setjmp(session->trap_.jump)) return false;
    jpeg_start_decompress(&session->info_);
    return true;
}

bool GuardedReadAllRows(JpegSession* session, unsigned char* pixels, std::size_t bytesPerLine)
{
    if (setjmp(session->trap_.jump)) return false;
    jpeg_decompress_struct* info = &session->info_;
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = pixels + bytesPerLine * info->output_scanline;
        // The memory source never suspends, so no row means no progress.
        if (jpeg_read_scanlines(info, &row, 1) != 1) return false;
    }
    return true;
}

}  // namespace vcl::jpeg
