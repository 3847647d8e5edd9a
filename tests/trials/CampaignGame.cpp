#include "trials/CampaignGame.h"

#include "data/DataTables.h"
#include "trials/Gear.h"

namespace orbilune {

namespace {

HarnessOptions screenFor(int level)
{
    constexpr std::array heights{960.0, 1138.0, 1386.0};
    return {.visibleSize = {640, heights[static_cast<std::size_t>(level / 2) % heights.size()]}};
}

} // namespace

CampaignGame::CampaignGame(int level) : HubGame(screenFor(level)), level_(level) {}

int CampaignGame::enemyPower()
{
    const DataLevel& levels = game().tables().dataLevel;
    if (const auto info = levels.getLevelInfo(level_))
        return info->enemyPower;
    return levels.getActivityLevel(level_ - firstActivityLevel + 1).value().enemyPower;
}

void CampaignGame::wearMatchingGear()
{
    wearGearFor(profile(), enemyPower(), level_ % artModelCount + 1);
}

} // namespace orbilune
