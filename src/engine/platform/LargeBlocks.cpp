#include "engine/platform/LargeBlocks.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>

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

RoomInTheHeap::RoomInTheHeap(std::size_t bytes) : bytes_(bytes)
{
#ifdef __GLIBC__
    // Above the room, so that it comes from the heap and goes back to it whole, and so that the
    // blocks that take it are served there too.
    const int kept = static_cast<int>(2 * bytes);
    mallopt(M_MMAP_THRESHOLD, kept);
    mallopt(M_TRIM_THRESHOLD, kept);
#endif
    block_ =
        static_cast<std::byte*>(std::malloc(bytes)); // NOLINT(*-no-malloc): for the heap itself
}

RoomInTheHeap::~RoomInTheHeap()
{
    handOver();
    release();
}

void RoomInTheHeap::touchMeanwhile()
{
    if (!block_ || touching_.joinable())
        return;
    touching_ = std::thread([block = block_, bytes = bytes_] {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        for (std::size_t at = 0; at < bytes; at += page)
            block[at] = std::byte{1};
    });
}

void RoomInTheHeap::handOver()
{
    if (touching_.joinable())
        touching_.join();
    std::free(block_); // NOLINT(*-no-malloc)
    block_ = nullptr;
}

void RoomInTheHeap::release()
{
    if (std::exchange(released_, true))
        return;
    returnLargeBlocksToTheSystem();
    returnFreePages();
}

void returnFreePages()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace engine
