/*
 * Counts waiting calls down one frame at a time and makes those that fall due.
 */
#include "app/layers/battle/FightTimers.h"

namespace orbilune {

void FightTimers::after(engine::Seconds wait, std::function<void()> call)
{
    timers_.push_back({engine::ticksIn(wait), std::move(call)});
}

void FightTimers::step()
{
    // Calling from inside the loop would let after() grow `timers_` and invalidate the loop's
    // iterators.
    std::vector<std::function<void()>> due;
    for (Timer& timer : timers_) {
        if (--timer.framesLeft <= 0)
            due.push_back(std::move(timer.call));
    }
    std::erase_if(timers_, [](const Timer& timer) { return timer.framesLeft <= 0; });
    // A call may ask for another.
    for (const auto& call : due)
        call();
}

} // namespace orbilune
