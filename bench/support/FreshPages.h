#pragma once
// Memory straight from the kernel for a benchmark's floor, taken the way the
// list's store takes its own: an anonymous mapping whose first bytes can be
// brought in with one call instead of one page fault per page. Unmapped when
// destroyed.
#include <cstddef>

namespace quenlark::bench {

class FreshPages {
public:
    // Maps `bytes` and populates the first `populated` of them for writing.
    FreshPages(size_t bytes, size_t populated);
    ~FreshPages();
    FreshPages(const FreshPages&) = delete;
    FreshPages& operator=(const FreshPages&) = delete;

    char* Data() const { return data_; }

private:
    char* data_ = nullptr;
    size_t bytes_ = 0;
};

}  // namespace quenlark::bench
