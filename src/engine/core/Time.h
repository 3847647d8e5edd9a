#pragma once

#include <chrono>

namespace engine {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

/// The game advances in ticks of one fixed length, whatever the display's rate.
inline constexpr int ticksPerSecond = 60;
inline constexpr Seconds tickLength{1.0 / ticksPerSecond};

/// The number of whole ticks in `time`, for what is counted frame by frame.
constexpr int ticksIn(Seconds time)
{
    return static_cast<int>(time.count() * ticksPerSecond + 0.5);
}

/// Sums of tick lengths are not exact. A deadline this near counts as reached, so that half a
/// second is always 30 ticks.
inline constexpr Seconds timeTolerance{1e-7};

/// The time on the steady clock, which never goes back: for pacing frames and timing them.
inline Seconds steadyNow()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace engine
