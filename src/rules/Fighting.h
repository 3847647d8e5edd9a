#pragma once

#include "engine/core/Time.h"

namespace engine {
class Random;
}

namespace orbilune {

struct SkillRow;

/// Fire levels run from 1 to this; the berserk guns stand one above it.
inline constexpr int highestFireLevel = 4;

/// Whether raising fire level `level` by `steps` goes past the highest, which sends the fighter
/// berserk.
constexpr bool goesBerserk(int level, int steps)
{
    return level + steps > highestFireLevel;
}

/// The share of the fighter's most hp that a repair pick-up gives back.
inline constexpr double repairShare = 0.25;

/// What a bomb does to each enemy in each frame, for a fighter of combat power `power`.
constexpr double bombDamagePerTick(double power)
{
    return power * 3 / engine::ticksPerSecond;
}

struct HitOutcome {
    double damage;
    int levelChange; ///< Fire levels gained, or lost when below 0.
};

/// What a hit of `damage` does to a fighter whose armor has `skill`, or none. "Protect" takes its
/// share off the damage; "Brave" keeps the level and raises it by one with its chance, drawn from
/// `random` for that skill alone; without either the fighter loses a level.
HitOutcome armorHit(double damage, const SkillRow* skill, engine::Random& random);

} // namespace orbilune
