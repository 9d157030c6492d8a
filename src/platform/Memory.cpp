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
    // Each heap keeps free memory of its own between the blocks in use. Left to itself, the allocator makes
    // one for nearly each of the many threads that draw, decode and play sound, and after a scene switch
    // they held 8 to 16 MiB free, more or less from one switch to the next; two heaps held 2 to 5 MiB.
    constexpr int kMostHeaps = 2;
    mallopt(M_ARENA_MAX, kMostHeaps);
#endif
}

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace tansyfold
