/*
 * Pays the reward for a collected piece once: a claim goes through only from rewardOpen and moves
 * the entry on to rewardTaken, so a second claim answers nothing.
 */
#include "rules/Collecting.h"

#include "data/DataTables.h"
#include "profile/DataUser.h"

namespace orbilune {

int collectionReward(const DataTables& tables, int equipmentId)
{
    return tables.dataProp.getEquimentReward(equipmentId).value().reward;
}

std::optional<int> claimCollectionReward(DataUser& dataUser, int equipmentId)
{
    if (dataUser.getIllustration(equipmentId) != CollectionState::rewardOpen)
        return std::nullopt;

    // The reward is looked up before anything changes, because value() throws for a piece without
    // a row.
    const int reward = collectionReward(dataUser.tables(), equipmentId);
    dataUser.increaseDiamond(reward);
    dataUser.setIllustration(equipmentId, CollectionState::rewardTaken);
    dataUser.writePlayerData2File();
    return reward;
}

} // namespace orbilune
