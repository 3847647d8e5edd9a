/*
 * Fills the player's profile with won levels, diamonds and one item of every equipment id, then
 * picks gear to match the level's enemy power.
 */
#include "common/Veteran.h"

#include "game/TestGame.h"
#include "trials/Gear.h"

namespace orbilune {

void advanceTo(TestGame& player, int levelID)
{
    DataUser& profile = player.profile();
    profile.getLevels().assign(levelID - 1, {.star = maxStars});
    profile.increaseDiamond(100'000);
    for (int id = 1; id <= equipmentCount; ++id)
        profile.gift_addEquipment({.id = id});
    wearGearFor(profile, profile.tables().dataLevel.getLevelInfo(levelID).value().enemyPower);
}

} // namespace orbilune
