#pragma once

#include "app/layers/battle/Drops.h"
#include "app/layers/battle/PickUps.h"
#include "engine/core/BoxIndex.h"

namespace orbilune {

/// The part of a frame in which everything on the field moves, fires and meets. The order of its
/// passes decides who hits first and which random draw goes where.
class Combat {
public:
    Combat(Game& game, Battlefield& field, Tips& tips, DropPlan dropPlan);

    /// One frame. Nothing moves while the fighter is down.
    void step();

    /// Takes finished enemies off the field. Bullets and pick-ups leave it by themselves.
    void removeFinished();

private:
    /// Answers the enemy that is nearest to the fighter, if any is in range.
    const Enemy* runEnemies();
    void runBeamsOf(const Enemy& enemy);
    void collideWith(Enemy& enemy);
    void runEnemyBullets();
    void runPlayerBullets(const Enemy* nearest);
    void runPlayerBeam(Laser& beam);

    void hitEnemy(Enemy& enemy, double damage);
    void hitFighter(double damage);

    Game& game_;
    Battlefield& field_;
    Player& fighter_;
    Tips& tips_;
    Drops drops_;
    PickUps pickUps_;
    std::vector<int> wreckTags_; ///< The bosses whose removal has been timed.

    // Taken afresh in each step, before anything has moved.
    engine::Rect fighterBox_;
    std::vector<Enemy*> enemies_;
    engine::BoxIndex enemyBoxes_;
};

} // namespace orbilune
