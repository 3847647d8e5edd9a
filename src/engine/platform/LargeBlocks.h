#pragma once

#include <cstddef>
#include <thread>

namespace engine {

/// Has every large block that is freed go back to the system at once. Left to itself, the C library
/// raises the size that it serves from its heap after each large block is freed, and decoded
/// images, which are freed as soon as they are uploaded, then leave tens of megabytes of holes
/// behind them. Call it once the window and its drawing context are made, and before the game
/// loads more than its first frame: while the driver sets itself up, it takes and frees many large
/// blocks, which would each come fresh from the system, a few milliseconds in all before the first
/// frame.
void returnLargeBlocksToTheSystem();

/// Gives the system back the pages of the heap that hold nothing, also those between blocks in use.
/// It walks the whole heap, so call it when much has just been freed, such as when a screen goes.
void returnFreePages();

/// Room in the heap for the blocks that the main thread takes next, with its pages touched
/// beforehand on a thread of their own. A fresh page costs the thread that first writes it some
/// 2.5 µs here, while the system hands it out and clears it; the first frame takes about 2,000 of
/// them, most in the driver's copy of the splash's photograph and in its first draw. From
/// `handOver` until `release`, large blocks come from the heap and freed ones stay in it, so that
/// those blocks find this room.
class RoomInTheHeap {
public:
    explicit RoomInTheHeap(std::size_t bytes);
    RoomInTheHeap(const RoomInTheHeap&) = delete;
    RoomInTheHeap& operator=(const RoomInTheHeap&) = delete;
    ~RoomInTheHeap();

    /// Starts touching its pages. Once a program has a second thread, the C library locks every
    /// file that it reads, a character at a time, so start it after the display is opened.
    void touchMeanwhile();

    /// Waits for the touching to end, and leaves the room to the heap's next blocks.
    void handOver();

    /// Puts back the rule of `returnLargeBlocksToTheSystem`, and gives the system back whatever
    /// of the room no block took.
    void release();

private:
    std::byte* block_;
    std::size_t bytes_;
    std::thread touching_;
    bool released_ = false;
};

} // namespace engine
