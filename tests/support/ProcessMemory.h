#pragma once
// The process's own memory as the kernel counts it, read from /proc/self:
// for the tests that make memory run out and for the benchmarks' figures.
#include <cstddef>
#include <cstdio>
#include <unistd.h>

namespace quenlark::testing {

namespace detail {

// The first two numbers of /proc/self/statm, in pages: all that is mapped,
// and what of it is resident. Zero when they cannot be read.
struct StatmPages {
    size_t mapped = 0;
    size_t resident = 0;
};

inline StatmPages ReadStatm()
{
    StatmPages pages;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%zu %zu", &pages.mapped, &pages.resident) != 2) pages = {};
        std::fclose(statm);
    }
    return pages;
}

inline size_t PageBytes() { return static_cast<size_t>(::sysconf(_SC_PAGESIZE)); }

}  // namespace detail

// The address space the process has mapped now.
inline size_t MappedBytes() { return detail::ReadStatm().mapped * detail::PageBytes(); }

// The resident set now (pages in memory).
inline size_t ResidentBytes() { return detail::ReadStatm().resident * detail::PageBytes(); }

// The highest resident set so far (VmHWM in /proc/self/status); zero when
// it cannot be read.
inline size_t PeakResidentBytes()
{
    size_t kib = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %zu kB", &kib) == 1) break;
        std::fclose(status);
    }
    return kib * 1024;
}

}  // namespace quenlark::testing
