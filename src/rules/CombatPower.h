#pragma once

namespace orbilune {

class DataUser;

/// The strength of a fighter whose pieces have these attacks, to set against a level's enemy power.
/// It is compared with its fraction and shown without.
constexpr double combatPower(double body, double armor, double wingman, double weapon)
{
    return (body + wingman + weapon) * 5 + armor * 0.25;
}

/// The combat power of the pieces that the player wears.
double combatPower(const DataUser& dataUser);

} // namespace orbilune
