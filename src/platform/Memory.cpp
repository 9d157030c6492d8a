#include "platform/Memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace tansyfold {

void returnLargeBlocksWhenFreed() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLeastMapped = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLeastMapped);
#endif
}

}  // namespace tansyfold
