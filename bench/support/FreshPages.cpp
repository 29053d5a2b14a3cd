#include "FreshPages.h"

#include <new>
#include <sys/mman.h>

namespace quenlark::bench {

namespace {
constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kHugePagesUpTo = size_t(128) << 20;  // as the store's own pages
}  // namespace

FreshPages::FreshPages(size_t bytes, size_t populated)
    : bytes_((bytes + kHugePage - 1) / kHugePage * kHugePage)
{
    void* at = ::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(at);
    ::madvise(data_, bytes_, bytes_ <= kHugePagesUpTo ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    if (populated > 0) ::madvise(data_, (populated + kHugePage - 1) / kHugePage * kHugePage, MADV_POPULATE_WRITE);
#endif
}

FreshPages::~FreshPages() { ::munmap(data_, bytes_); }

}  // namespace quenlark::bench
