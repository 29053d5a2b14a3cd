#include "PageMemory.h"

#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace vcl {

namespace {

size_t SmallPage()
{
    static const size_t size = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

// Small pages on purpose. Transparent huge pages take a 30 MB text in
// fifteen faults instead of 7,500, but each must be cleared whole, and on the
// virtual machines we run on, free huge pages are the ones the host has taken
// back: with them the start with a million addresses was slower and far less
// even (median 117-134 ms against 70-83 ms), and 370 MB took 0.5-1.2 s to
// touch against 0.2 s.
size_t RoundToPages(size_t bytes)
{
    const size_t unit = SmallPage();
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
