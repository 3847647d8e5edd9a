#pragma once

#include "data/DataLevel.h"

namespace engine {
class Random;
}

namespace orbilune {

class DataProp;
class DataUser;

/// The diamonds that a star pick-up is worth; any other pick-up is worth none.
int diamondsOf(RewardKind kind);

/// Stars won for finishing a level with `hpPercent` of the fighter's hp left.
int starsWon(double hpPercent);

/// Draws once for each chance and answers the item codes won, the highest quality first. When more
/// than `limit` come up, equipment is kept before the rest.
std::vector<int> rollDrops(const std::vector<LevelDropEntry>& chances, std::size_t limit,
                           const DataProp& dataProp, engine::Random& random);

struct Victory {
    int levelID = 0;
    int stars = 0;
    int diamonds = 0;
    std::optional<ActivityLevelRow> activity; ///< Absent for a level of the map.
};

/// Grants the drops and the diamonds, charges the energy, and counts the win for the level and for
/// the daily tasks. Writes the profile, and answers the item codes of the drops.
std::vector<int> awardVictory(DataUser& dataUser, const Victory& victory, engine::Random& random);

} // namespace orbilune
