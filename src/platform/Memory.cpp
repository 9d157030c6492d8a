#include "platform/Memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace tansyfold {

void returnLargeBlocksWhenFreed() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLeastMapped = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLeastMapped);
    // With that bound set, the allocator no longer raises the free space that it may keep at the top of a
    // heap either. At its 128 KiB, a full restaurant gave the top back to the system and took it again
    // about twice a frame, and at 1 or 2 MiB still once a frame in some runs; 4 MiB holds what a frame
    // takes and frees.
    constexpr int kMostKeptOnTop = 4 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, kMostKeptOnTop);
#endif
}

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace tansyfold
