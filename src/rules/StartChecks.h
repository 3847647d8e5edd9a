#pragma once

#include <optional>

namespace orbilune {

class DataUser;
struct ActivityLevelRow;
struct LevelInfoRow;

/// What the player brings to the start of a battle.
struct Readiness {
    int energy = 0;
    double combatPower = 0;
    bool isDepotFull = false;
    bool acceptsLowPower = false; ///< The player has been warned, and wants to fight anyway.
};

Readiness readinessOf(const DataUser& dataUser);

/// Why a battle does not start. Low power is only a warning.
enum class StartRefusal { energyShort, noAttemptsLeft, lowPower, depotFull };

/// How often a level of the map may still be won today.
int attemptsLeft(const LevelInfoRow& level, int winsToday);

// Each answers the first thing that stands in the way. The two ask in different orders.
std::optional<StartRefusal> checkLevelStart(const Readiness& player, const LevelInfoRow& level,
                                            int winsToday);
std::optional<StartRefusal> checkActivityStart(const Readiness& player,
                                               const ActivityLevelRow& activity);

} // namespace orbilune
