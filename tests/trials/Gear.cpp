/*
 * Finds gear for a wanted combat power by trying on one family index after another, each at rising
 * levels, on the profile itself.
 */
#include "trials/Gear.h"

#include "data/DataTables.h"
#include "profile/DataUser.h"
#include "rules/CombatPower.h"

#include <fmt/format.h>

namespace orbilune {

namespace {

constexpr double largestSurplus = 1.1;

/// Whether the pieces of one family index match `power` at some level, at which they are left on.
bool tryOn(DataUser& dataUser, int index, double power)
{
    const PlayerEquipRow body =
        dataUser.tables().dataProp.getPlayerEquip(equipmentIdOf(Slot::body, index)).value();
    for (int level = body.minLevel; level <= body.maxLevel; ++level) {
        for (Slot slot : allSlots) {
            // A piece must already be worn in each slot, since it is changed in place.
            dataUser.getWorn(slot)->id = equipmentIdOf(slot, index);
            dataUser.getWorn(slot)->level = level;
        }
        // The first level to reach the power decides: for 1000, a power of 1050 is kept and 1150
        // is turned down.
        if (combatPower(dataUser) >= power)
            return combatPower(dataUser) <= largestSurplus * power;
    }
    return false;
}

} // namespace

void wearGearFor(DataUser& dataUser, double power, int model)
{
    if (combatPower(dataUser) >= power)
        return;

    // Starts at the model's own pieces and wraps round, so each index from 1 to familySize is
    // tried at most once.
    const int first = (model - 1) * itemsPerModel;
    for (int tried = 0; tried < familySize; ++tried) {
        if (tryOn(dataUser, (first + tried) % familySize + 1, power))
            return;
    }
    throw std::runtime_error(fmt::format("no gear has a combat power near {}", power));
}

} // namespace orbilune
