/*
 * Looks up a boss's star count, turning a missing row into 0.
 */
#include "data/DataBoss.h"

namespace orbilune {

int DataBoss::dataRewardData(int bossId, RewardKind kind) const
{
    const auto stars = copyOfRow(tables_.rewardData, bossId);
    // Kinds count from 1: R_STAR3 gives index 2, R_WEAPON_UP1 gives 3, past the end.
    const auto index = static_cast<std::size_t>(kind) - 1;
    return stars && index < stars->size() ? (*stars)[index] : 0;
}

} // namespace orbilune
