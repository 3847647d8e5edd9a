#pragma once

#include "app/sprites/Bullet.h"
#include "profile/EquipData.h"

namespace orbilune {

/// What a fighter's damage is multiplied by against enemies of that power: 0.3 to 1.3.
double strengthFactor(double combatPower, std::optional<double> enemyPower);

/// The payloads of the fire `levels` of a body, a wingman or a weapon. The piece's attack is damage
/// a second, so it is spread over the hits that each level makes in one.
std::array<Payload, 5> payloadsOf(const EquipData& piece, const FireLevels& levels,
                                  double strength);

} // namespace orbilune
