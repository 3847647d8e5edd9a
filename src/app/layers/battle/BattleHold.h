#pragma once

#include <array>
#include <vector>

namespace engine {
class Node;
}

namespace orbilune {

struct Battlefield;

/// The one owner of the battle's pause. Each reason holds the fight for its own span, and the fight
/// goes on when none is left. What a hold stops:
///
/// | reason | the fight's frame (and every count in it), steering | enemies' paths, tip timers |
/// |--------|------------------------------------------------------|----------------------------|
/// | dialog | stops                                                | stop                       |
/// | tip    | stops                                                | run on                     |
///
/// Neither stops the count to victory, nor the battle layer's own timers (the bomb, the enemies'
/// silence): those run on their own clock.
class BattleHold {
public:
    enum class Reason {
        dialog, ///< The pause dialog, an offer, the gift pack or the revive offer.
        tip,    ///< A tip is read.
    };

    explicit BattleHold(Battlefield& field) : field_(field) {}

    /// Nodes whose timers stop while a dialog holds the battle, as the enemies' do.
    void stopWithDialogs(engine::Node& node) { timers_.push_back(&node); }

    void hold(Reason reason);

    /// Closing a dialog ends the hold of any tip as well: the HUD puts a tip away before it asks.
    void release(Reason reason);

private:
    void apply();

    Battlefield& field_;
    std::vector<engine::Node*> timers_;
    std::array<bool, 2> reasons_{};
};

} // namespace orbilune
