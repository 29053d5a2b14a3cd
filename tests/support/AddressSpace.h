#pragma once
// For tests that make memory run out: whether AddressSanitizer runs (it
// reserves terabytes of address space, so RLIMIT_AS cannot refuse anything
// under it), and how much address space the process has mapped now.
#include <cstddef>
#include <cstdio>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUENLARK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENLARK_UNDER_ASAN 1
#endif
#endif

namespace quenlark::testing {

inline size_t MappedBytes()
{
    size_t pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%zu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace quenlark::testing
