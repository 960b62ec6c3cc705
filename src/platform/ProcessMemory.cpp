#include "platform/ProcessMemory.h"

#include <malloc.h>

namespace {

// Above a 5K capture at four bytes a pixel (59 MB) with room for an 8K one: blocks up to this
// size stay in the heap.
constexpr int largestHeapBlock = 512 * 1024 * 1024;

} // namespace

void keepLargeBuffersInHeap() {
    // glibc hands every block above its mmap threshold (at most 32 MB) straight to mmap and
    // unmaps it again on free, so every new capture-sized buffer is fresh memory whose first
    // touch costs one page fault per 4 KiB: a 59 MB buffer takes about 250 ms on these
    // machines, eighty times a copy into reused memory. Serving such blocks from the heap and
    // not trimming its top on every free lets the next buffer reuse pages already mapped.
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, largestHeapBlock);
}

void releaseFreeMemory() {
    malloc_trim(0);
}
