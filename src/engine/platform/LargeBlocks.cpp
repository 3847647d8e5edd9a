#include "engine/platform/LargeBlocks.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void returnLargeBlocksToTheSystem()
{
#ifdef __GLIBC__
    // The library's own starting points; setting them also stops them from moving, and puts back
    // those that the blocks freed before may have raised.
    constexpr int largeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, largeBlock);
#endif
}

void returnFreePages()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace engine
