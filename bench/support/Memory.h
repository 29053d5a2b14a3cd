#pragma once
// The process's own memory, as the kernel and the allocator count it. The
// kernel's figures are read where the tests read them.
#include "tests/support/ProcessMemory.h"

#include <cstddef>

namespace quenlark::bench {

// Resident set size now, and the highest so far.
using testing::PeakResidentBytes;
using testing::ResidentBytes;
// Bytes the allocator has handed out and not had back (mallinfo2).
size_t HeapInUseBytes();

}  // namespace quenlark::bench
