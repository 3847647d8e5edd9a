#pragma once

#include "app/layers/battle/Battlefield.h"
#include "config/Sounds.h"

namespace orbilune {

class Tips;

/// Moves the pick-ups, and gives the fighter those that touch it.
class PickUps {
public:
    PickUps(Game& game, Battlefield& field, Tips& tips) : game_(game), field_(field), tips_(tips) {}

    /// One frame.
    void step(const engine::Rect& fighterBox);

private:
    void countDiamonds(int diamonds);
    void collect(RewardKind kind);
    void announceWeaponUp(int levels);
    void announce(std::string_view banner, Sound sound);

    Game& game_;
    Battlefield& field_;
    Tips& tips_;
};

} // namespace orbilune
