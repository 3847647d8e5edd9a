#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// How many ticks the game may be off real time before a frame corrects it. This is well over half
/// a tick, so that noise in the frame times cannot undo a correction at once, which would show as
/// frames of no tick and of two on a 60 Hz display.
constexpr double slack = 0.85;

} // namespace

int FramePacer::beginFrame(Seconds now)
{
    const double elapsed = (now - frameStart_) / tickLength;
    frameStart_ = now;
    backlog_ = std::min<double>(backlog_ + elapsed, maxTicksPerFrame);

    double ticks = std::round(elapsed);
    if (std::abs(backlog_ - ticks) > slack)
        ticks = std::round(backlog_);
    ticks = std::clamp<double>(ticks, 0, maxTicksPerFrame);
    backlog_ -= ticks;
    return static_cast<int>(ticks);
}

Seconds FramePacer::sleepTime(Seconds now) const
{
    // Being ahead never lengthens a frame: that could sleep through the display's next refresh.
    const Seconds nextFrame = frameStart_ + tickLength * (1 - std::max(backlog_, 0.0));
    return std::max(nextFrame - now, Seconds::zero());
}

} // namespace engine
