#include "app/layers/battle/BattleHold.h"

#include "app/layers/battle/Battlefield.h"

#include <algorithm>

namespace orbilune {

using namespace engine;

void BattleHold::hold(Reason reason)
{
    reasons_.at(static_cast<std::size_t>(reason)) = true;
    apply();
}

void BattleHold::release(Reason reason)
{
    if (reason == Reason::dialog)
        reasons_ = {};
    else
        reasons_.at(static_cast<std::size_t>(reason)) = false;
    apply();
}

void BattleHold::apply()
{
    field_.isPaused = std::ranges::any_of(reasons_, [](bool held) { return held; });

    const bool stopsTimers = reasons_.at(static_cast<std::size_t>(Reason::dialog));
    std::vector<Node*> stopped = field_.enemies.children();
    stopped.insert(stopped.end(), timers_.begin(), timers_.end());
    for (Node* node : stopped) {
        if (stopsTimers)
            node->pause();
        else
            node->resume();
    }
}

} // namespace orbilune
