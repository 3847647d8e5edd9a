#include "engine/platform/LargeBlocks.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

/// The C library's own starting point for a block that comes fresh from the system.
constexpr int largeBlock = 128 << 10;

} // namespace

void returnLargeBlocksToTheSystem()
{
#ifdef __GLIBC__
    // The library's own starting points; setting them also stops them from moving, and puts back
    // those that the blocks freed before may have raised.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, largeBlock);
#endif
}

namespace {

/// Serves blocks of up to `bytes` from the heap and keeps as much free in it.
void keepInTheHeap([[maybe_unused]] std::size_t bytes)
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes));
#endif
}

} // namespace

RoomInTheHeap::RoomInTheHeap(std::size_t bytes) : bytes_(bytes)
{
    keepInTheHeap(2 * bytes);
    block_ =
        static_cast<std::byte*>(std::malloc(bytes)); // NOLINT(*-no-malloc): for the heap itself
    // While the window is made, the driver's large blocks come fresh from the system, as they do
    // once the room is released: kept in the heap when they are freed, their pages would go to the
    // next blocks there, which hold them whether they use them or not (6 MB more at the splash).
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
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
    if (!block_)
        return;
    keepInTheHeap(2 * bytes_);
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
