#pragma once

// What is settled before a battle's first frame.

#include "data/DataLevel.h"

#include <cstdint>

namespace engine {
class Random;
}

namespace orbilune {

/// The last six digits of the time in seconds, reversed, so that neighbouring seconds lie far
/// apart.
std::uint64_t battleSeed(std::int64_t now);

/// With the row's chance, puts its waves before one of the level's waves other than the first.
void insertSpecialWave(std::vector<Wave>& waves, const SpecialWaveRow& special,
                       engine::Random& random);

/// Multiplies the damage of enemy bullets: from 0.5 for a strong fighter to 3 for a weak one.
double difficultyFactor(double enemyPower, double combatPower);

/// Pick-ups that one scripted enemy leaves at its death.
struct DropBatch {
    RewardKind kind = RewardKind::R_STAR1;
    int enemyIndex = 0; ///< Scripted enemies are counted from 1 as they appear.
    int count = 0;

    bool operator==(const DropBatch&) const = default;
};

using DropPlan = std::vector<DropBatch>;

/// Shares out the row's pick-ups among `enemies` scripted enemies, a batch to an enemy. Four or
/// more are spread over the quarters of the level. What finds no enemy left joins the last batch.
DropPlan planDrops(RewardKind kind, const LeaveChildRow& row, int enemies, engine::Random& random);

/// The batches of every kind, in the order of the kinds.
DropPlan planDrops(const DataLevel& levels, int levelID, const std::vector<Wave>& waves,
                   engine::Random& random);

} // namespace orbilune
