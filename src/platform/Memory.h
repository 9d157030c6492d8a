#pragma once

namespace tansyfold {

/// Has every block of 256 KiB or more, such as a decoded picture, mapped on its own and given back to the
/// system when it is freed. By itself the allocator raises that bound to the largest block freed so far,
/// and then keeps the holes that pictures of changing sizes leave in its heap. Up to 4 MiB stays free at
/// the top of a heap, for the blocks that come and go within a frame, and all threads share two heaps. For
/// the whole process, from its start.
void returnLargeBlocksWhenFreed();

/// Gives the free memory in the allocator's heaps back to the system, which it would otherwise keep for
/// later blocks. It takes a few milliseconds, so it is for a moment such as the end of a scene switch.
void returnFreeMemory();

}  // namespace tansyfold
