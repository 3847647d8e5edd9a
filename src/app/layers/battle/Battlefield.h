#pragma once

#include "app/layers/battle/FightTimers.h"
#include "app/sprites/Enemy.h"
#include "app/sprites/Player.h"
#include "app/sprites/Reward.h"

namespace orbilune {

/// What lies over what in the battle layer.
namespace battleZ {

inline constexpr int enemies = 0;
inline constexpr int bombFlash = 0;
inline constexpr int fighter = 1;
inline constexpr int pickUps = 2;
inline constexpr int playerBullets = 3;
inline constexpr int enemyBullets = 4;
inline constexpr int verdict = 10;
inline constexpr int warning = 50;
inline constexpr int banners = 100;

} // namespace battleZ

/// Scripted enemies are tagged from 2 upwards as they appear; all reinforcements share one tag.
inline constexpr int firstScriptedTag = 2;
inline constexpr int reinforcementTag = -1;

/// Everything that takes part in a fight: the lasting children of the battle layer, and the state
/// that its parts share.
struct Battlefield {
    engine::Node& layer;
    Player& fighter;
    Flock<Reward>& pickUps;
    Flock<Enemy>& enemies;
    Flock<Bullet>& playerBullets;
    Flock<Bullet>& enemyBullets;

    bool isPaused = false; ///< The fight is held. `BattleHold` alone writes it.
    FightTimers timers;    ///< For what lasts a while in the fight: the bomb, a silence, a wreck.
    bool canFire = true;   ///< Enemies may.
    bool isBomb = false;   ///< A bomb is acting.
    int collectedDiamonds = 0;
};

} // namespace orbilune
