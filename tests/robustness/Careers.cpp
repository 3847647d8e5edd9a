/*
 * Brings a new game to one of three stages of play, so that tests can start from it. It finishes
 * the tutorial in the store, writes progress straight into the profile's record, adds items
 * through the profile's own methods, then saves and restarts. The restart matters: tests then see
 * a player loaded from the files and not one left in memory. All chance comes from the caller's
 * generator, so the same seed gives the same player.
 */
#include "robustness/Careers.h"

#include "config/Keys.h"
#include "harness/Harness.h"
#include "robustness/Seeds.h"
#include "support/ProfileRecord.h"

namespace orbilune {

using namespace engine;

namespace {

void finishTutorial(Game& game)
{
    using namespace GAME_KEY;
    game.store.setBool(FIRST_LOTTERY, false);
    for (const auto step : {FIGHTING_GUIDE, LOTTERY_PROGRESS, USE_EQUIMENT, CONSOLIDATE_PROGRESS,
                            PROTECT_TIP, BOMB_TIP, BAO_ZOU_TIP})
        game.finishStep(step);
}

// Materials and other resources are given through different methods, so each code is sorted by
// kind first.
void addProps(DataUser& profile, int copies)
{
    for (int id = 1; id <= lastResourceCode; ++id) {
        for (int copy = 0; copy < copies; ++copy) {
            if (itemKind(id) == ItemKind::material)
                profile.gift_addMaterial(id);
            else
                profile.gift_addResource(id);
        }
    }
}

void playHalfWay(DataUser& profile, Random& random)
{
    UserData& data = recordOf(profile);
    data.levels.resize(static_cast<std::size_t>(random.integer(3, 30)));
    // Few stars lock the next level, and many wins use up the day's attempts.
    const int mostStars = random.integer(1, maxStars);
    for (LevelRecord& level : data.levels) {
        const int wins = pick(random, {1, 1, 2, 99});
        level = {.star = random.integer(1, mostStars), .time = wins, .total = wins};
    }
    data.diamond = pick(random, {0, 30'000, 400'000});
    data.energy = pick(random, {0, 12, maxEnergy});
    data.boomNum = random.integer(0, 2);
    data.protectNum = random.integer(0, 2);

    addProps(profile, 1);
    for (int pieces = pick(random, {5, 20, 40}); pieces > 0; --pieces)
        profile.gift_addEquipment({.id = random.integer(1, equipmentCount)});
}

void playToTheEnd(DataUser& profile, Random& random)
{
    UserData& data = recordOf(profile);
    // Replaces whatever levels there were with a full set, while the half-way player gets only the
    // first 3 to 30.
    data.levels.assign(mapLevelCount, {.star = maxStars, .total = maxCount});
    data.diamond = maxDiamonds;
    data.boomNum = data.protectNum = maxCount;
    data.depotCapacity = 200;

    // Builds a new item on each call, with its own uuid, so a worn piece and an owned piece of the
    // same id remain two items.
    const auto atItsBest = [&](int id) {
        const int level = profile.tables().dataProp.getPlayerEquip(id)->maxLevel;
        return EquipmentItem{.uuid = random.uuid(), .id = id, .level = level, .isFlush = true};
    };
    addProps(profile, 3);
    for (int id = 1; id <= equipmentCount; ++id)
        profile.addEquipment(atItsBest(id));
    for (const Slot slot : allSlots)
        profile.setWorn(slot, atItsBest(equipmentIdOf(slot, random.integer(1, 3) * itemsPerModel)));
}

} // namespace

void startCareer(Harness& harness, Career career, Random& random)
{
    // Leaves before anything is touched: the first launch is the state wanted, and no random
    // number is used up.
    if (career == Career::fresh)
        return;

    finishTutorial(harness.game());
    DataUser& profile = harness.game().dataUser();
    (career == Career::maxed ? playToTheEnd : playHalfWay)(profile, random);
    profile.setEnergyUpdate(harness.clock.localTime());
    profile.saveData();
    harness.restart();
}

} // namespace orbilune
