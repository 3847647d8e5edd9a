/*
 * Applies the header's formula to the worn pieces; the starting gear gives (240 + 240 + 240) * 5 +
 * 1600 * 0.25 = 4000.
 */
#include "rules/CombatPower.h"

#include "profile/DataUser.h"

namespace orbilune {

double combatPower(const DataUser& dataUser)
{
    return combatPower(dataUser.getBodyData().attack, dataUser.getArmorData().attack,
                       dataUser.getWingmanData().attack, dataUser.getWeaponsData().attack);
}

} // namespace orbilune
