/*
 * Gathers the player's state into a snapshot and tests it against what a level or an activity
 * demands. The checks change nothing, so they can be repeated, for instance with the warning
 * accepted.
 */
#include "rules/StartChecks.h"

#include "data/DataLevel.h"
#include "profile/DataUser.h"
#include "rules/CombatPower.h"

namespace orbilune {
namespace {

bool needsWarning(const Readiness& player, int enemyPower)
{
    // Equal power is enough and raises no warning.
    return player.combatPower < enemyPower && !player.acceptsLowPower;
}

} // namespace

Readiness readinessOf(const DataUser& dataUser)
{
    // `acceptsLowPower` stays false here; the caller sets it once the player has agreed.
    return {.energy = dataUser.getEnergy(),
            .combatPower = combatPower(dataUser),
            .isDepotFull = dataUser.getPropCount() >= dataUser.getDepotMaxCapacity()};
}

int attemptsLeft(const LevelInfoRow& level, int winsToday)
{
    // Wins beyond the limit count as none left: a limit of 3 with 5 wins gives 0, not -2, which
    // the test for 0 below relies on.
    return std::max(level.timeLimit - winsToday, 0);
}

std::optional<StartRefusal> checkLevelStart(const Readiness& player, const LevelInfoRow& level,
                                            int winsToday)
{
    if (player.energy < level.engine)
        return StartRefusal::energyShort;
    if (attemptsLeft(level, winsToday) == 0)
        return StartRefusal::noAttemptsLeft;
    // Asked before the depot, so a player who accepts the warning can still be refused for a full
    // depot.
    if (needsWarning(player, level.enemyPower))
        return StartRefusal::lowPower;
    if (player.isDepotFull)
        return StartRefusal::depotFull;
    return std::nullopt;
}

std::optional<StartRefusal> checkActivityStart(const Readiness& player,
                                               const ActivityLevelRow& activity)
{
    if (player.energy < activity.engine)
        return StartRefusal::energyShort;
    // Here the full depot comes before the warning, so nobody is asked to accept a fight that
    // could not start anyway.
    if (player.isDepotFull)
        return StartRefusal::depotFull;
    if (needsWarning(player, activity.enemyPower))
        return StartRefusal::lowPower;
    return std::nullopt;
}

} // namespace orbilune
