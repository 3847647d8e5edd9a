/*
 * Drives the hub's map from outside through MapGame, which prepares a profile, taps controls by
 * name and answers what is shown. The tests follow a battle's way from the tapped level or
 * activity, through its refusals and warnings, to the "loading" scene. Most of them set up
 * progress, energy and strength first and open the map after that. What a start leaves behind is
 * read from the host's recorded events and alarms and from the profile.
 */
#include "config/English.h"
#include "config/Keys.h"
#include "game/MapGame.h"

#include <gmock/gmock.h>

#include <map>

using namespace engine;
using namespace orbilune;
using testing::ElementsAre;

namespace {

// The guide flag goes into the store before the map opens, so the map already finds the step
// pending when it is built.
void startWalkthrough(MapGame& player)
{
    player.game().store.setInt(GAME_KEY::FIGHTING_GUIDE, 1);
    player.openMap();
}

} // namespace

TEST(Briefing, ShowsTheLevelAndItsDropsAndLaunchesOnceWithoutACharge)
{
    MapGame player(onAndroid);
    player.passLevels(7);
    // Records count from zero, so [6] is level 7. Its two used attempts are what turns the display
    // into "28/30".
    player.profile().getLevels()[6].time = 2;
    player.setEnergy(5);
    player.strengthen();
    player.openMap();
    player.press("level7");
    for (const auto* text : {"Level 7", "  2920", "  5", "28/30", "A convoy!"})
        EXPECT_TRUE(player.shows(text)) << text;

    player.tapOn("briefing/item21");
    EXPECT_TRUE(player.shows(player.game().tables().dataProp.getProp(21)->name));
    player.press("Button_1");

    // Two taps in a row on the same control. The single "event_level_7" below shows that the
    // second one launched nothing.
    player.tap(player.placeOf("startLevel"));
    player.tap(player.placeOf("startLevel"));
    player.waitForScene("loading");
    EXPECT_THAT(player.host.events, ElementsAre("event_level_7"));
    EXPECT_THAT(player.host.alarms, ElementsAre());
    // The profile still holds the 5 it was given, so launching takes no energy at this point.
    EXPECT_EQ(player.profile().getEnergy(), 5);
}

// Each obstacle is cleared in turn, so the next refusal can only appear if the checks run in this
// order: energy, attempts, power, depot.
TEST(Briefing, RefusesForEnergyThenAttemptsThenPowerThenTheDepot)
{
    MapGame player;
    player.passLevels(50);
    player.setEnergy(19);
    player.fillDepot();
    player.openMap();
    const auto start = [&] {
        player.tapLevel(51);
        player.press("startLevel");
    };

    // Adds the difference to the present balance, which makes it exactly 20000 whatever the
    // profile began with.
    player.profile().increaseDiamond(20000 - player.profile().getDiamond());
    start();
    EXPECT_TRUE(player.shows(ENGLISH::askRefill));
    // A refused start must leave no trace: the record of level 51 still equals a default one.
    EXPECT_EQ(player.profile().getLevelRecord(51), LevelRecord{});
    player.press("Confirm");

    player.profile().getLevels().back().time = 4;
    start();
    EXPECT_TRUE(player.shows(ENGLISH::noAttemptsLeft));
    player.press("OK");

    // With the attempts restored only power and depot stand in the way. The briefing is still open
    // after "OK", so its button is pressed directly, without tapping the level again.
    player.profile().freshLevelTime();
    player.press("startLevel");
    EXPECT_FALSE(player.shows("Level 51"));
    player.press("Fight anyway");
    EXPECT_TRUE(player.canPress("Expand"));
    // Defying the warning has closed the briefing, yet the full depot keeps the player in the hub.
    EXPECT_EQ(player.game().scene().findByName("briefing"), nullptr);
    EXPECT_EQ(player.look().scene, "hub");
}

TEST(Briefing, EveryLevelHasOneAndAWarningCanBeWavedAwayOrDefied)
{
    MapGame player;
    for (int level = 1; level <= mapLevelCount; ++level) {
        // Passing all levels before this one makes it the next to be played. For level 1 that
        // means passing none.
        player.passLevels(level - 1);
        player.openMap();
        player.tapLevel(level);
        EXPECT_EQ(player.shows("BOSS"), levelKind(level) == LevelKind::boss) << level;
        player.press("close");
    }
    // The first answer has to leave the map usable, as the second round taps level 51 again. Only
    // the second answer leads on to "loading".
    for (const auto* answer : {"Button_10", "Fight anyway"}) {
        player.tapLevel(51);
        player.press("startLevel");
        player.press(answer);
    }
    player.waitForScene("loading");
}

TEST(Briefing, TheEnemyPowerPulsesBetweenRedAndWhiteOnlyWhenItIsTooHigh)
{
    MapGame player;
    player.passLevels(20);
    // Opens the briefing, samples the label once a tick and answers how many ticks each green
    // value was seen. Green tells the two colours apart: 0 in red, 255 in white. The label is only
    // read before the briefing closes.
    const auto watchPaleness = [&] {
        player.openMap();
        player.press("level21");
        const Node& label = *player.game().scene().findByName("briefing/enemyPower");
        std::map<int, int> ticksAt;
        for (int tick = 0; tick < 104; ++tick) {
            ++ticksAt[label.color().g];
            player.wait(1);
        }
        player.press("close");
        return ticksAt;
    };

    // The values 0, 5, ... 255 are 52 steps, each met once on the way up and once on the way down.
    // That makes the 104 ticks sampled above, so a skipped or repeated step would change the map.
    std::map<int, int> oneSwing;
    for (int paleness = 0; paleness <= 255; paleness += 5)
        oneSwing[paleness] = 2;
    EXPECT_EQ(watchPaleness(), oneSwing);

    // A fighter that is strong enough gets a steady label: one green value for all 104 ticks.
    player.strengthen();
    EXPECT_EQ(watchPaleness().size(), 1U);
}

TEST(Briefing, OnlyABossLevelsButtonsAreSilent)
{
    for (const auto& [level, clicks] : {std::pair{3, 1}, {4, 0}}) {
        MapGame player;
        player.passLevels(level - 1);
        // Strength keeps the power warning away, and the full depot stops the start, so the game
        // stays in the hub.
        player.strengthen();
        player.fillDepot();
        player.openMap();
        for (const auto* button : {"close", "startLevel"}) {
            player.tapLevel(level);
            // Cleared after the level is tapped, so only the sound of the briefing's own button is
            // counted.
            player.audio.effects.clear();
            player.press(button);
            EXPECT_EQ(std::ssize(player.audio.effects), clicks) << button << " of " << level;
        }
    }
}

TEST(FirstBattleWalkthrough, LeadsFromTheFirstLevelToItsStartWhateverTheProgress)
{
    MapGame player(onAndroid);
    player.passLevels(9);
    startWalkthrough(player);
    // Neither the back key nor a drag of the map may lead away from the walkthrough: "level1" must
    // still be within reach afterwards, although nine levels are passed.
    player.back();
    player.drag({500, 190}, {500, 20}, 5);
    player.wait(1s);
    EXPECT_FALSE(player.canPress("back"));

    player.press("level1");
    EXPECT_FALSE(player.canPress("close"));
    player.press("startLevel");
    player.waitForScene("loading");
    EXPECT_THAT(player.host.events, ElementsAre("event_step3", "event_step4", "event_level_1"));
    EXPECT_FALSE(player.game().app.gIsGuiding);
}

TEST(FirstBattleWalkthrough, GivesWayToARefusalEvenOneThatComesBeforeThePointer)
{
    // The two waits put the start before and after the pointer's arrival. The outcome has to be
    // the same.
    for (const int ticksBeforeStart : {16, 30}) {
        MapGame player;
        startWalkthrough(player);
        // The pointer's arrow stands in for the level's own marker, and only while it shows.
        const Node& marker = *player.game().scene().findByName("currentLevelMarker");
        EXPECT_FALSE(marker.isVisible());
        // 1000 used attempts are far beyond the limit, so the start is refused although the
        // walkthrough asks for it.
        player.profile().insertLevel(1, {.time = 1000});
        player.tap(player.placeOf("level1"));
        EXPECT_TRUE(marker.isVisible());
        player.wait(ticksBeforeStart);
        player.press("startLevel");
        EXPECT_FALSE(player.game().app.gIsGuiding);
        player.press("OK");
        player.press("close");
        // The walkthrough had locked "back". That it works again shows that the refusal ended the
        // guiding for good.
        EXPECT_TRUE(player.canPress("back"));
    }
}

TEST(Activities, ADifficultyBringsItsOwnFiguresRewardsAndBattle)
{
    MapGame player({.visibleSize = {640, 1400}, .platform = Platform::android});
    // With 30 energy the alarm checked at the end must lie more than 69 * 300 = 20700 and at most
    // 70 * 300 = 21000 seconds ahead.
    player.setEnergy(30);
    player.strengthen();
    player.openMap({.isActivity = true});
    EXPECT_TRUE(player.canPress("item7"));

    player.tapOn("activity3/difficulty2");
    EXPECT_THAT(player.look().texts, testing::IsSupersetOf({"70%", "7000"}));
    // Choosing the second difficulty replaces the reward list, so the item of the first is gone
    // and item12 takes its place.
    EXPECT_FALSE(player.canPress("item7"));
    player.press("item12");
    EXPECT_TRUE(player.shows(player.game().tables().dataProp.getProp(12)->describe.substr(0, 10)));
    // The information lies on the map, under the top bar, whose energy button has the name of the
    // information's close button.
    EXPECT_TRUE(player.canPress("Tasks"));
    player.tap(player.game()
                   .scene()
                   .childByTag(hub::contentTag)
                   ->findByName("Button_1")
                   ->worldBox()
                   .center());
    player.wait(0.5s);
    EXPECT_FALSE(player.shows(player.game().tables().dataProp.getProp(12)->describe.substr(0, 10)));

    player.tapOn("activity3/startActivity");
    player.waitForScene("loading");
    EXPECT_THAT(player.host.events, ElementsAre("event_ciyuan_2"));
    // Unlike a briefing, the panel leaves without a word to the top bar, which so asks for a
    // reminder of when the energy is full: 70 points away, less the seconds since the last came.
    EXPECT_THAT(player.host.alarms,
                ElementsAre(testing::AllOf(testing::Gt(69 * 300), testing::Le(70 * 300))));
    // An activity's battle is not a level of the map, so it adds no level record.
    EXPECT_THAT(player.profile().getLevels(), ElementsAre());
}

TEST(Activities, RefuseForEnergyThenTheDepotAndWarnOfLowPower)
{
    MapGame player;
    // Sets the balance to 19999, a single diamond below the 20000 that the start needs further
    // down.
    player.profile().increaseDiamond(19999 - player.profile().getDiamond());
    player.setEnergy(99);
    player.fillDepot();
    player.openMap({.isActivity = true});
    player.tapOn("activity1/difficulty3");

    player.tapOn("activity1/startActivity");
    player.press(ENGLISH::refillNow);

    // Now the balance is 20000, and the next start gets past the energy and meets the full depot.
    player.profile().increaseDiamond(1);
    player.tapOn("activity1/startActivity");
    player.press("Expand");
    // The expansion makes room, which leaves low power as the last thing between the player and
    // the battle.
    player.press("Confirm");

    player.tapOn("activity1/startActivity");
    player.press("Fight anyway");
    player.waitForScene("loading");
}
