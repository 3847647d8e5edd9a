#include "engine/platform/LargeBlocks.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void returnLargeBlocksToTheSystem()
{
#ifdef __GLIBC__
    // The library's own starting point; setting it also stops it from moving.
    constexpr int largeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

void returnFreePages()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace engine
