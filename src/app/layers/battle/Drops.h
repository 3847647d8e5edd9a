#pragma once

#include "app/layers/battle/Battlefield.h"
#include "rules/BattlePlan.h"

namespace orbilune {

/// Puts on the field the pick-ups that a death leaves.
class Drops {
public:
    Drops(Game& game, Flock<Reward>& pickUps, DropPlan dropPlan)
        : game_(game), pickUps_(pickUps), dropPlan_(std::move(dropPlan))
    {}

    /// Its planned batches, what its own chances give and, at a boss's last death, its stars.
    void leaveFor(const Enemy& enemy);

    /// What a revived fighter needs to get going again. Every pick-up lets go of the fighter.
    void leaveForFighter(engine::Vec2 position);

private:
    void scatter(engine::Vec2 center, RewardKind kind, int count = 1);
    void showerStars(const Enemy& boss);
    void throwStar(engine::Vec2 center, RewardKind kind, int number, double landingScale);

    Game& game_;
    Flock<Reward>& pickUps_;
    DropPlan dropPlan_;
};

} // namespace orbilune
