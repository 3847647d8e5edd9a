// The harness's ways into a battle and through it.

#include "app/layers/battle/MainLayer.h"
#include "app/scenes/MainScene.h"
#include "harness/Autopilot.h"
#include "harness/Harness.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

constexpr int longestFight = 20 * 60 * ticksPerSecond;

// Map levels are looked up first, so an id found there never reaches the activities. Only an
// activity's setup carries its row, and startLevel() tells the two kinds apart by that.
BattleSetup setupOf(const DataLevel& levels, int id)
{
    if (const auto info = levels.getLevelInfo(id))
        return {id, static_cast<double>(info->enemyPower)};
    for (const auto& [key, row] : levels.tables().activityLevel) {
        if (row.levelID == id)
            return {id, static_cast<double>(row.enemyPower), row};
    }
    throw std::runtime_error(fmt::format("there is no level {}", id));
}

} // namespace

void Harness::startLevel(int id)
{
    if (game_->scene().name() != "hub")
        throw std::runtime_error("a level can be started only from the hub scene");

    const BattleSetup setup = setupOf(game_->tables().dataLevel, id);
    // An existing record is left as it is, and an activity level gets none.
    if (!setup.activityLevel && !game_->dataUser().getLevelRecord(id))
        game_->dataUser().insertLevel(id);
    // As a briefing does; an activity's panel leaves without a word to the top bar.
    if (!setup.activityLevel)
        game_->events.send(TopLayerEvent{TopLayerEvent::Data::loadingLayer});
    game_->app.enterLoadingScene(setup);
    // Returns with the loading scene up and its fade over; the wait for the battle itself is left
    // to fight().
    waitForScene("loading");
}

const MainLayer& Harness::battle()
{
    const auto* scene = dynamic_cast<const MainScene*>(&game_->scene());
    if (!scene)
        throw std::runtime_error("there is no battle on the screen");
    return scene->mainLayer();
}

FightResult Harness::fight()
{
    return fight(std::nullopt);
}

FightResult Harness::fightAsPerson(std::uint64_t seed)
{
    return fight(seed);
}

FightResult Harness::fight(std::optional<std::uint64_t> personSeed)
{
    waitForScene("battle");
    Autopilot pilot(*this, personSeed ? std::optional<Person>(*personSeed) : std::nullopt);
    for (int ticks = 0; ticks < longestFight; ++ticks) {
        // Fetched anew each tick, so battle() throws if the scene has changed in the meantime.
        const Player& fighter = battle().field().fighter;
        const bool won = battle().verdict() == Ending::Verdict::won;
        // Tested before the pilot acts, so a fight already decided gives 0 ticks. A win counts
        // even if the fighter is out in the same tick.
        if (won || fighter.state() == P_STATE_INACTIVE) {
            pilot.letGo();
            return {won, fighter.hp() / fighter.maxHp() * 100, ticks};
        }
        pilot.act();
        wait(1);
    }
    throw std::runtime_error("the battle does not end");
}

} // namespace orbilune
