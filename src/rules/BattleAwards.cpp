/*
 * Turns a won level into rewards and books them on the player. The possible drops, their limit and
 * the energy cost come from the level table or from the victory's activity, and are brought into
 * one form so that the rest need not tell the two apart. The drops are all rolled before the first
 * is granted.
 */
#include "rules/BattleAwards.h"

#include "data/DataTables.h"
#include "profile/DataUser.h"
#include "rules/DropOrder.h"

namespace orbilune {

using namespace engine;

namespace {

/// What a win of one level may give, and what it costs.
struct Stakes {
    std::vector<LevelDropEntry> chances;
    std::size_t dropLimit = 0;
    int energy = 0;
};

Stakes stakesOf(const Victory& victory, const DataLevel& dataLevel)
{
    if (!victory.activity) {
        // A level without a row goes on with the defaults of LevelInfoRow instead of throwing.
        const LevelInfoRow level = dataLevel.getLevelInfo(victory.levelID).value_or(LevelInfoRow{});
        return {level.prop, static_cast<std::size_t>(level.leaveLimit), level.engine};
    }

    // The limit equals the number of possible rewards, so an activity never loses a drop to it.
    Stakes stakes{{}, victory.activity->reward.size(), victory.activity->engine};
    for (const ActivityRewardEntry& reward : victory.activity->reward)
        stakes.chances.push_back({reward.rewardID, reward.probability});
    return stakes;
}

void grant(DataUser& dataUser, int itemCode)
{
    // A code that is neither material nor resource is handled as equipment.
    if (itemKind(itemCode) == ItemKind::material)
        dataUser.gift_addMaterial(itemCode);
    else if (itemKind(itemCode) == ItemKind::resource)
        dataUser.gift_addResource(itemCode);
    else
        dataUser.gift_addEquipment({.id = equipmentIdOfCode(itemCode)});
}

TaskUpdate withOneMoreWin(const TaskRecord& task, LevelKind kind)
{
    // Only one counter is filled in, which leaves the rest of the task record alone. Kinds other
    // than elite and boss share task51.
    TaskUpdate update;
    if (kind == LevelKind::elite)
        update.task52_n = task.task52.num + 1;
    else if (kind == LevelKind::boss)
        update.task53_n = task.task53.num + 1;
    else
        update.task51_n = task.task51.num + 1;
    return update;
}

} // namespace

int diamondsOf(RewardKind kind)
{
    switch (kind) {
    case RewardKind::R_STAR1:
        return 1;
    case RewardKind::R_STAR2:
        return 5;
    case RewardKind::R_STAR3:
        return 20;
    default:
        return 0;
    }
}

int starsWon(double hpPercent)
{
    // The bounds differ: exactly 70 percent still earns three stars, but exactly 30 earns only
    // one.
    if (hpPercent >= 70)
        return 3;
    return hpPercent > 30 ? 2 : 1;
}

std::vector<int> rollDrops(const std::vector<LevelDropEntry>& chances, std::size_t limit,
                           const DataProp& dataProp, Random& random)
{
    std::vector<int> drops;
    for (const LevelDropEntry& chance : chances) {
        if (random.chance(chance.propProbability))
            drops.push_back(chance.propID);
    }
    // Equipment must move to the front before the list is cut. With a limit of 2, the draws
    // material A, equipment B, material C become B, A, C and then B, A. Within each group the
    // order of the chances is kept.
    std::stable_partition(drops.begin(), drops.end(),
                          [](int code) { return itemKind(code) == ItemKind::equipment; });
    // Without the minimum, resize would fill a short list up to the limit with zeros.
    drops.resize(std::min(drops.size(), limit));
    // Sorting follows the cut, so quality decides the order of the drops but not which of them are
    // kept.
    orderByQuality(drops, dataProp);
    return drops;
}

std::vector<int> awardVictory(DataUser& dataUser, const Victory& victory, Random& random)
{
    const DataTables& tables = dataUser.tables();
    const Stakes stakes = stakesOf(victory, tables.dataLevel);
    std::vector<int> drops = rollDrops(stakes.chances, stakes.dropLimit, tables.dataProp, random);
    for (const int itemCode : drops)
        grant(dataUser, itemCode);

    dataUser.increaseDiamond(victory.diamonds);
    dataUser.increaseEnergy(-stakes.energy);
    // An activity win leaves the progress on the map alone, but is still counted below for its
    // level and the daily tasks.
    if (!victory.activity)
        dataUser.passLevel(victory.levelID, victory.stars);
    dataUser.increaseLevelTime(victory.levelID);
    dataUser.setTask(withOneMoreWin(dataUser.getTask(), levelKind(victory.levelID)));
    return drops;
}

} // namespace orbilune
