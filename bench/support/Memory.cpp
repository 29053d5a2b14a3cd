/*
 * Adds malloc's separately mapped blocks to its arena bytes, since uordblks leaves them out.
 */
#include "Memory.h"

#include <malloc.h>

namespace quenlark::bench {

size_t HeapInUseBytes()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace quenlark::bench
