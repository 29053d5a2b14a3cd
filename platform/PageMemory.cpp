#include "PageMemory.h"

#include <cstdint>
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

size_t RoundUp(size_t bytes, size_t unit) { return (bytes + unit - 1) / unit * unit; }

// A mapping of 2 MB or more is laid on 2 MB boundaries and offered to the
// kernel for transparent huge pages. A million addresses are a 30 MB text:
// fifteen faults instead of 7,500 on the read, and the split's and the line
// table's first touches go with them; on these virtual machines each small
// fault costs about 21 us. Where the kernel grants no huge page (the
// setting "never", or no free 2 MB page), the same mapping simply takes
// small pages, as before.
constexpr size_t kHugePage = size_t(2) << 20;

size_t MappedSize(size_t bytes)
{
    return RoundUp(bytes, bytes >= kHugePage ? kHugePage : SmallPage());
}

// A stretch of address space of `bytes` (a multiple of kHugePage) that
// starts on a 2 MB boundary, reserved with no access; null when none.
char* ReserveAligned(size_t bytes)
{
    void* wide = ::mmap(nullptr, bytes + kHugePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (wide == MAP_FAILED) return nullptr;
    char* const begin = static_cast<char*>(wide);
    char* const aligned = reinterpret_cast<char*>(RoundUp(reinterpret_cast<uintptr_t>(begin), kHugePage));
    if (aligned > begin) ::munmap(begin, static_cast<size_t>(aligned - begin));
    const size_t tail = static_cast<size_t>(begin + bytes + kHugePage - (aligned + bytes));
    if (tail > 0) ::munmap(aligned + bytes, tail);
    return aligned;
}

// The pages of `old` (its `oldBytes`, none when null) moved, not copied, to
// a new mapping of `bytes` on a 2 MB boundary, offered for huge pages.
void* MapHuge(void* old, size_t oldBytes, size_t bytes)
{
    char* const at = ReserveAligned(bytes);
    if (at == nullptr) return MAP_FAILED;
    void* mapped = old == nullptr
                       ? ::mmap(at, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0)
                       : ::mremap(old, oldBytes, bytes, MREMAP_MAYMOVE | MREMAP_FIXED, at);
    if (mapped == MAP_FAILED) {
        ::munmap(at, bytes);
        return MAP_FAILED;
    }
    // Only advice: where it is refused, the mapping keeps small pages.
    ::madvise(mapped, bytes, MADV_HUGEPAGE);
    return mapped;
}

void* MapSmall(void* old, size_t oldBytes, size_t bytes)
{
    if (old == nullptr) return ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return ::mremap(old, oldBytes, bytes, MREMAP_MAYMOVE);
}

size_t RoundToPages(size_t bytes) { return RoundUp(bytes, SmallPage()); }

}  // namespace

void PageMemory::ThrowTooLarge() { throw std::bad_alloc(); }

void PageMemory::Grow(size_t bytes)
{
    if (bytes <= bytes_) return;
    if (bytes > kMaxBytes) ThrowTooLarge();
    const size_t mapped = MappedSize(bytes);
    InUse(0, bytes_);  // the sanitizer's marks do not move with the pages
    void* at = mapped >= kHugePage ? MapHuge(data_, bytes_, mapped) : MapSmall(data_, bytes_, mapped);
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
