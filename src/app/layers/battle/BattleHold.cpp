/*
 * Keeps one flag for each reason and, after every change, works the whole pause out again from all
 * the flags. `hold` and `release` only write flags; `apply` turns them into `isPaused` and into
 * paused or resumed nodes.
 */
#include "app/layers/battle/BattleHold.h"

#include "app/layers/battle/Battlefield.h"

#include <algorithm>

namespace orbilune {

using namespace engine;

BattleHold::Reason BattleHold::reasonOf(MainLayerEvent::Holder holder)
{
    using enum MainLayerEvent::Holder;
    switch (holder) {
    case pauseDialog:
        return Reason::pauseDialog;
    case suppliesOffer:
        return Reason::suppliesOffer;
    case giftPack:
        return Reason::giftPack;
    }
    return Reason::pauseDialog;
}

void BattleHold::stopWithDialogs(Node& node)
{
    timers_.emplace_back(node);
}

void BattleHold::hold(Reason reason)
{
    // This is a flag and not a count: two holds for the same reason are ended by one release.
    isHeldFor(reason) = true;
    apply();
}

void BattleHold::release(Reason reason)
{
    isHeldFor(reason) = false;
    if (isDialog(reason))
        isHeldFor(Reason::tip) = false;
    apply();
}

void BattleHold::apply()
{
    bool isHeld = false;
    bool stopsPaths = false;
    for (std::size_t index = 0; index < reasons_.size(); ++index) {
        if (reasons_[index]) {
            isHeld = true;
            stopsPaths = stopsPaths || isDialog(static_cast<Reason>(index));
        }
    }
    field_.isPaused = isHeld;

    // Handles of destroyed nodes go first, as each one that is left is dereferenced below.
    std::erase_if(timers_, [](const Handle<Node>& node) { return !node; });
    std::vector<Node*> stopped = field_.enemies.children();
    for (const Handle<Node>& node : timers_)
        stopped.push_back(node.get());
    for (Node* node : stopped) {
        // If a tip ends while the gift pack is open, the paths stay stopped.
        if (stopsPaths)
            node->pause();
        else
            node->resume();
    }
}

} // namespace orbilune
