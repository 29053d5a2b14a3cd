#pragma once
// One anonymous private mapping, the storage under a PageVector. A plain
// value: the owner releases it (PageVector's destructor does).
#include "AddressSanitizer.h"

#include <cstddef>

#ifdef QUENLARK_UNDER_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace vcl {

class PageMemory {
public:
    // Beyond this a size would overflow once rounded up to whole pages.
    static constexpr size_t kMaxBytes = ~size_t(0) >> 2;
    [[noreturn]] static void ThrowTooLarge();

    void* Data() const { return data_; }
    size_t Bytes() const { return bytes_; }

    // Makes the mapping at least `bytes` long, keeping its content: maps it
    // the first time, remaps it (moving pages, not bytes) after. Throws
    // std::bad_alloc, leaving the mapping as it was.
    void Grow(size_t bytes);
    void Release() noexcept;
    // Faults in the pages under the first `bytes` for writing, in one call.
    // Only a hint: where the kernel cannot, the writes fault them in later.
    void Populate(size_t bytes) noexcept;

    // For AddressSanitizer builds: the bytes from `offset` to the end hold no
    // element, and reading them is a fault; InUse marks a part usable again.
    // Nothing at all in other builds.
#ifdef QUENLARK_UNDER_ASAN
    void Unused(size_t offset) noexcept
    {
        if (offset < bytes_) ASAN_POISON_MEMORY_REGION(static_cast<char*>(data_) + offset, bytes_ - offset);
    }
    void InUse(size_t offset, size_t bytes) noexcept
    {
        ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(data_) + offset, bytes);
    }
#else
    void Unused(size_t) noexcept
    {
    }
    void InUse(size_t, size_t) noexcept {}
#endif

private:
    void* data_ = nullptr;
    size_t bytes_ = 0;
};

}  // namespace vcl
