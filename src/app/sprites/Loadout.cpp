/*
 * Turns a piece of equipment into the damage of a single hit at each fire level, scaled by how the
 * fighter's power compares with the enemies'.
 */
#include "app/sprites/Loadout.h"

#include "data/ItemIds.h"

#include <algorithm>

namespace orbilune {
namespace {

/// What the attack of a piece is multiplied by at each fire level.
std::array<double, 5> levelFactors(Slot slot, double strength)
{
    if (slot == Slot::body)
        return {strength, 1.15 * strength, 1.3 * strength, 1.5 * strength, 3 * strength};
    if (slot == Slot::wingman) // Each of the two has half.
        return {0.5, 0.5, 0.5, 0.5, 0.5 * 3 * strength};
    return {strength, strength, strength, strength, strength};
}

} // namespace

double strengthFactor(double combatPower, std::optional<double> enemyPower)
{
    // A fighter 600 stronger gets 1.2. The factor stops at 1.3 from 900 above and at 0.3 from 2100
    // below; without an enemy power it is 1.
    return enemyPower ? 1 + std::clamp((combatPower - *enemyPower) / 3000, -0.7, 0.3) : 1;
}

std::array<Payload, 5> payloadsOf(const EquipData& piece, const FireLevels& levels, double strength)
{
    const Slot slot = slotOf(piece.id);
    const auto factors = levelFactors(slot, strength);
    const bool firesRockets = slot == Slot::weapon && artModel(piece.id) == 1;

    std::array<Payload, 5> payloads;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // An attack of 600 spread over 30 hits gives 20 a hit, or 60 at a body's last level with a
        // strength of 1, where the factor is 3.
        payloads[i] = {.attack = piece.attack / levels[i].bulletQuantity * factors[i],
                       .skill = piece.skill,
                       .angle2up = firesRockets};
    }
    return payloads;
}

} // namespace orbilune
