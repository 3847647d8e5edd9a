#pragma once

#include "engine/core/Time.h"

#include <functional>
#include <vector>

namespace orbilune {

/// Calls that wait for a number of the fight's frames. They count only the frames in which the
/// fight goes on, so that whatever holds the battle holds them too, as it holds every count that
/// the fighter keeps.
class FightTimers {
public:
    /// `wait` is turned into whole frames.
    void after(engine::Seconds wait, std::function<void()> call);

    /// One frame of the fight, before anything moves in it. The calls that are due are made in the
    /// order in which they were asked for.
    void step();

private:
    struct Timer {
        int framesLeft;
        std::function<void()> call;
    };

    std::vector<Timer> timers_;
};

} // namespace orbilune
