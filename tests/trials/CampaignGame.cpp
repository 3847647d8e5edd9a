/*
 * Derives a game's screen, enemy power and gear from the number of its level.
 */
#include "trials/CampaignGame.h"

#include "data/DataTables.h"
#include "trials/Gear.h"

#include <fmt/format.h>

namespace orbilune {

CampaignGame::CampaignGame(int level)
    : HubGame({.visibleSize = screenFor(level), .isNeverShown = true}), level_(level)
{}

engine::Size CampaignGame::screenFor(int level)
{
    constexpr std::array heights{960.0, 1138.0, 1386.0};
    // Pairs of levels share a height: 2 and 3 get 1138, 4 and 5 get 1386, 6 and 7 start again at
    // 960.
    return {640, heights[static_cast<std::size_t>(level / 2) % heights.size()]};
}

void CampaignGame::turnTo(int level)
{
    if (screenFor(level) != screenFor(level_))
        throw std::runtime_error(fmt::format("level {} is flown on another screen", level));
    level_ = level;
}

int CampaignGame::enemyPower()
{
    const DataLevel& levels = game().tables().dataLevel;
    if (const auto info = levels.getLevelInfo(level_))
        return info->enemyPower;
    // Not a campaign level, so it is counted from 1 among the activity levels; value() throws if
    // it is neither.
    return levels.getActivityLevel(level_ - firstActivityLevel + 1).value().enemyPower;
}

void CampaignGame::wearMatchingGear()
{
    wearGearFor(profile(), enemyPower(), level_ % artModelCount + 1);
}

} // namespace orbilune
