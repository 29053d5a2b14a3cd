#pragma once
// The process's own memory, as the kernel and the allocator count it.
#include <cstddef>

namespace quenlark::bench {

// Resident set size now (pages in memory), from /proc/self/statm.
size_t ResidentBytes();
// The highest resident set size so far (VmHWM), from /proc/self/status.
size_t PeakResidentBytes();
// Bytes the allocator has handed out and not had back (mallinfo2).
size_t HeapInUseBytes();

}  // namespace quenlark::bench
