#pragma once

namespace engine {

/// Has every large block that is freed go back to the system at once. Left to itself, the C library
/// raises the size that it serves from its heap after each large block is freed, and decoded
/// images, which are freed as soon as they are uploaded, then leave tens of megabytes of holes
/// behind them. Call it once the window and its drawing context are made, and before the game
/// loads: while the driver sets itself up, it takes and frees many large blocks, which would each
/// come fresh from the system, a few milliseconds in all before the first frame.
void returnLargeBlocksToTheSystem();

/// Gives the system back the pages of the heap that hold nothing, also those between blocks in use.
/// It walks the whole heap, so call it when much has just been freed, such as when a screen goes.
void returnFreePages();

} // namespace engine
