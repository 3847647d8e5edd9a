#pragma once

#include "app/Events.h"
#include "engine/scene/Handle.h"

#include <array>
#include <vector>

namespace engine {
class Node;
}

namespace orbilune {

struct Battlefield;

/// The one owner of the battle's pause. Each reason holds the fight for its own span, and the fight
/// goes on when none is left. What a hold stops is written here alone:
///
/// | reason   | the fight's frame (its counts, its timers, steering) | enemies' paths, tip timers |
/// |----------|------------------------------------------------------|----------------------------|
/// | a dialog | stops                                                | stop                       |
/// | a tip    | stops                                                | run on                     |
///
/// No hold stops the count to victory.
class BattleHold {
public:
    enum class Reason {
        pauseDialog,
        suppliesOffer,
        giftPack,
        tip, ///< A tip is read.
    };

    static Reason reasonOf(MainLayerEvent::Holder holder);

    explicit BattleHold(Battlefield& field) : field_(field) {}

    /// Nodes whose timers stop while a dialog holds the battle, as the enemies' do.
    void stopWithDialogs(engine::Node& node);

    void hold(Reason reason);

    /// Closing a dialog ends the hold of any tip as well: the HUD puts a tip away before it asks.
    void release(Reason reason);

private:
    static constexpr bool isDialog(Reason reason) { return reason != Reason::tip; }

    bool& isHeldFor(Reason reason) { return reasons_.at(static_cast<std::size_t>(reason)); }
    void apply();

    Battlefield& field_;
    std::vector<engine::Handle<engine::Node>> timers_;
    std::array<bool, 4> reasons_{};
};

} // namespace orbilune
