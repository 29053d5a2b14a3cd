#include "PageMemory.h"

#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace vcl {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
// Huge pages take a 30 MB text in fifteen faults instead of 7,500; but each
// must be cleared whole, where the kernel may first have to gather it, and
// free huge pages are the ones a virtual machine's host took back. Measured
// on ours (fresh memory, written once): huge pages took 100 MB in 25 ms
// against 45 ms, but 370 MB in 0.5 to 1.2 s against 0.2 s. So a mapping has
// them up to this size, and small pages beyond.
constexpr size_t kHugePagesUpTo = size_t(128) << 20;

size_t SmallPage()
{
    static const size_t size = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

// Whole pages; from one huge page on, whole huge pages, which the kernel
// places on a huge-page boundary, so that every part can be a huge page.
size_t RoundToPages(size_t bytes)
{
    const size_t unit = bytes >= kHugePage ? kHugePage : SmallPage();
    return (bytes + unit - 1) / unit * unit;
}

}  // namespace

void PageMemory::ThrowTooLarge() { throw std::bad_alloc(); }

void PageMemory::Grow(size_t bytes)
{
    if (bytes <= bytes_) return;
    if (bytes > kMaxBytes) ThrowTooLarge();
    const size_t mapped = RoundToPages(bytes);
    void* at = nullptr;
    if (data_ == nullptr) {
        at = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    } else {
        InUse(0, bytes_);  // the sanitizer's marks do not move with the pages
        at = ::mremap(data_, bytes_, mapped, MREMAP_MAYMOVE);
    }
    if (at == MAP_FAILED) throw std::bad_alloc();
    data_ = at;
    bytes_ = mapped;
    InUse(0, bytes_);  // clears marks left at these addresses by an earlier mapping
    // Advice only: where the kernel has no huge pages it changes nothing.
    if (mapped > kHugePagesUpTo) ::madvise(data_, mapped, MADV_NOHUGEPAGE);
    else if (mapped >= kHugePage) ::madvise(data_, mapped, MADV_HUGEPAGE);
}

void PageMemory::Release() noexcept
{
    if (data_ == nullptr) return;
    InUse(0, bytes_);
    ::munmap(data_, bytes_);
    data_ = nullptr;
    bytes_ = 0;
}

void PageMemory::Populate(size_t bytes) noexcept
{
#ifdef MADV_POPULATE_WRITE
    if (data_ == nullptr || bytes == 0) return;
    const size_t length = RoundToPages(bytes < bytes_ ? bytes : bytes_);
    // Kernels before 5.14 refuse the call (EINVAL); memory that cannot be had
    // now (ENOMEM) is left to the writes, as it would be without the call.
    ::madvise(data_, length < bytes_ ? length : bytes_, MADV_POPULATE_WRITE);
#else
    (void)bytes;
#endif
}

}  // namespace vcl
