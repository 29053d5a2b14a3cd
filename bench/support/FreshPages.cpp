/*
 * Maps anonymous memory in whole pages, can fault in a leading part at once, and unmaps the same
 * rounded length at the end.
 */
#include "FreshPages.h"

#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace quenlark::bench {

FreshPages::FreshPages(size_t bytes, size_t populated)
{
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    bytes_ = (bytes + page - 1) / page * page;
    void* at = ::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(at);
#ifdef MADV_POPULATE_WRITE
    // The result is ignored: pages left unpopulated are still brought in at their first write.
    if (populated > 0) ::madvise(data_, (populated + page - 1) / page * page, MADV_POPULATE_WRITE);
#endif
}

FreshPages::~FreshPages() { ::munmap(data_, bytes_); }

}  // namespace quenlark::bench
