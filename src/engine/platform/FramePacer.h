#pragma once

#include "engine/core/Time.h"

namespace engine {

/// Turns real time into fixed ticks. It reads no clock: every time is handed in, and comes from one
/// steady clock. A frame of the main loop is
///
///     for (int ticks = pacer.beginFrame(steadyNow()); ticks > 0; --ticks)
///         tick();
///     draw();
///     sleep(pacer.sleepTime(steadyNow()));
class FramePacer {
public:
    /// After a longer stall the game loses time, which is kinder than a rush of unseen ticks.
    static constexpr int maxTicksPerFrame = 4;

    explicit FramePacer(Seconds now) : frameStart_(now) {}

    /// How many ticks the frame that begins now has to run.
    int beginFrame(Seconds now);

    /// How long to wait for the next frame. Next to nothing when the display has made us wait.
    Seconds sleepTime(Seconds now) const;

private:
    Seconds frameStart_;
    double backlog_ = 0; ///< Ticks that real time is ahead of the game; negative when it is behind.
};

} // namespace engine
