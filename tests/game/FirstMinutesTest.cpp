// The game from an empty folder on, played by touches alone.

#include "config/Keys.h"
#include "game/Newcomer.h"
#include "rules/BattleAwards.h"
#include "support/ProfileRecord.h"

#include <gmock/gmock.h>

#include <span>

using namespace engine;
using namespace orbilune;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Not;

namespace {

// The hangar shows its pointer only as it is entered, so there is none just after the swap.
const std::vector<std::string> walkthrough{
    "unled start", "bubble",     "map",        "level1",  "startLevel", "battle",
    "bubble",      "lottery",    "explore",    "bubble",  "body",       "change",
    "equip",       "unled body", "strengthen", "fodder1", "confirm"};

// The prize of the first draw, which the walkthrough has the player equip and strengthen.
constexpr int prizeId = 4;

void followUpTo(Newcomer& player, std::string_view lastStep)
{
    // Each check of the condition performs a step, so lastStep has already been done when the loop
    // ends. The limit stops a walkthrough that never gets there.
    for (std::size_t steps = 0; player.follow() != lastStep; ++steps)
        ASSERT_LT(steps, walkthrough.size());
}

void expectThePrizeIsFlown(Newcomer& player)
{
    EXPECT_TRUE(player.isWalkthroughOver());
    EXPECT_FALSE(player.game().app.gIsGuiding);
    // While the pointers lead, other controls are blocked, so a working "back" shows that the
    // player is free again.
    EXPECT_TRUE(player.canPress("back"));

    const UserData saved = player.savedProfile();
    EXPECT_EQ(saved.prop.body.id, prizeId);
    // Exactly one draw and one strengthening: a step repeated after a restart would make it 2.
    EXPECT_EQ(saved.task.task45, 1) << "draws";
    EXPECT_EQ(saved.task.task41, 1) << "strengthenings";
}

std::size_t itemsIn(const Depot& depot)
{
    return depot.equipment.size() + depot.resource.size() + depot.material.size();
}

/// Launches `player` on what `from` has written so far, as if `from` had been ended at once.
void launchOn(Newcomer& player, const Newcomer& from)
{
    // Closed before its folder is replaced, so nothing it writes on closing can mix with the
    // copied files. The other game is left running on purpose, so only what it has already written
    // is taken.
    player.close();
    std::filesystem::remove_all(player.saveDir());
    std::filesystem::copy(from.saveDir(), player.saveDir(),
                          std::filesystem::copy_options::recursive);
    player.restart();
}

/// All that a battle could cost or bring.
UserData belongingsOf(Newcomer& player)
{
    UserData saved = player.savedProfile();
    // This field follows the clock and would differ between two otherwise equal records.
    saved.energyUpdate = {};
    return saved;
}

} // namespace

TEST(FirstMinutes, ThePointersLeadFromTheWelcomeToAStrengthenedPrize)
{
    // Two screen heights are played, as the pointers must hit their controls wherever the layout
    // puts them.
    for (const double height : {960, 1400}) {
        Newcomer player({.visibleSize = {640, height}, .platform = Platform::android});
        EXPECT_THAT(player.followToTheEnd(), ElementsAreArray(walkthrough));
        expectThePrizeIsFlown(player);
        // Only the step events are kept, so their order and number can be compared in full.
        std::erase_if(player.host.events, [](auto& id) { return !id.starts_with("event_step"); });
        EXPECT_THAT(player.host.events, ElementsAre("event_step0", "event_step1", "event_step2",
                                                    "event_step3", "event_step4"));
    }
}

TEST(FirstMinutes, TheyLeadTheSameWayAfterADefeat)
{
    Newcomer player(onAndroid);
    EXPECT_THAT(player.followToTheEnd(Newcomer::Flying::recklessly), ElementsAreArray(walkthrough));
    expectThePrizeIsFlown(player);
    // The lost level leaves a single record with nothing but default values, so no stars and no
    // win are counted.
    EXPECT_THAT(player.profile().getLevels(), ElementsAre(LevelRecord{}));
}

TEST(FirstMinutes, TheyLeadOnAfterTheGameIsClosedAtAnyStep)
{
    // Up to the battle, every launch begins with the welcome again.
    Newcomer veteran(onAndroid);
    // Points just past the battle, so the range ending here includes it.
    const auto afterBattle = std::ranges::find(walkthrough, "battle") + 1;
    // Six launches on one save: the first does one step and the last goes through the battle. Each
    // must start over from the first step.
    for (auto end = walkthrough.begin() + 1; end <= afterBattle; ++end) {
        veteran.restart();
        for (const std::string& step : std::span(walkthrough.begin(), end))
            ASSERT_EQ(veteran.follow(), step);
    }
    veteran.close();

    // From there on, each try begins with a copy of that save, and ends either by closing or
    // without warning, when only what has been written already is left.
    for (int stepsDone = 0; stepsDone <= walkthrough.end() - afterBattle; ++stepsDone) {
        SCOPED_TRACE(testing::Message() << "ended " << stepsDone << " steps after the battle");
        Newcomer player(onAndroid);
        launchOn(player, veteran);
        for (int step = 0; step < stepsDone; ++step)
            player.follow();

        // The copy must be taken before the player restarts, because closing could write more than
        // a sudden end would leave.
        Newcomer relaunched(onAndroid);
        launchOn(relaunched, player);
        player.restart();
        for (Newcomer* again : {&player, &relaunched}) {
            // No steps are left if the walkthrough was already finished. The game then has to be
            // led to the hangar by hand, where the final check looks for "back". The gift pack may
            // lie over the hub and is closed first.
            if (again->followToTheEnd().empty()) {
                again->enterHub();
                if (again->canPress("closeGift"))
                    again->press("closeGift");
                again->press("hangar");
            }
            expectThePrizeIsFlown(*again);
        }
    }
}

TEST(FirstMinutes, TheyLeadOnAfterTheGameIsClosedInTheFirstBattle)
{
    Newcomer player(onAndroid);
    followUpTo(player, "startLevel");
    player.waitForScene("battle");
    player.waitUntil("the first tip", [&] { return player.canPress("guideText"); });
    player.tap({320, 480});

    player.restart();
    // The first battle was already entered, so the pointers go on from the hub and do not ask for
    // it again.
    EXPECT_THAT(player.followToTheEnd(), Not(Contains("battle")));
    expectThePrizeIsFlown(player);
}

TEST(RoadOfALevel, AWinIsAppliedOnceAndAfterARestartTheNextLevelUnlocks)
{
    Newcomer player;
    followUpTo(player, "startLevel");
    const UserData before = player.savedProfile();
    const FightResult fight = player.fight();
    ASSERT_TRUE(fight.won);
    player.waitForHub();
    // Leaves time for the result screen to reveal the drops that are counted below.
    player.wait(4s);

    const UserData won = player.savedProfile();
    const Node& screen = *player.game().scene().childByTag(hub::contentTag);
    std::size_t dropsShown = 0;
    // Each visible picture must stand for one item gained, so a reward shown but not given fails,
    // and so does one given twice.
    for (const auto* slot : {"Image_16_0", "Image_16_1", "Image_16_2", "Image_16"})
        dropsShown += screen.findByName(slot)->isVisible() ? 1 : 0;
    EXPECT_EQ(itemsIn(won.depot), itemsIn(before.depot) + dropsShown);
    EXPECT_GT(won.diamond, before.diamond);
    // The screen must name the exact gain: from 100 to 350 it has to show "250".
    EXPECT_THAT(player.look().texts, Contains(std::to_string(won.diamond - before.diamond)));
    // The price of the level is taken from the full energy once.
    EXPECT_EQ(won.energy, maxEnergy - player.game().tables().dataLevel.getLevelInfo(1)->engine);
    EXPECT_THAT(won.levels, ElementsAre(LevelRecord{starsWon(fight.hp), 1, 1}));

    player.restart();
    player.enterHub();
    UserData loaded = recordOf(player.profile());
    // The energy clock may have moved on since the save, so its field is made equal before the
    // records are compared whole.
    loaded.energyUpdate = won.energyUpdate;
    EXPECT_EQ(loaded, won);

    player.followToTheEnd();
    for (const auto* control : {"back", "back", "closeGift", "map"})
        player.press(control);
    // Level 2 is still locked when the map appears. It opens with a sound of its own, and the
    // press then leads to its page.
    EXPECT_FALSE(player.canPress("level2"));
    player.press("level2");
    EXPECT_THAT(player.audio.effects,
                Contains(GAME_SOUND::LEVEL_UNLOCK_EFFECT.path(Platform::desktop)));
    EXPECT_TRUE(player.shows("Level 2"));
}

TEST(RoadOfALevel, ALostAndAnAbandonedBattleCostNothing)
{
    Newcomer player;
    player.skipTutorial();
    player.enterHub();
    for (const auto* control : {"map", "level1", "startLevel"})
        player.press(control);
    // Taken after "startLevel", so any charge made for merely entering would have to be saved by
    // now to escape the comparison.
    const UserData before = belongingsOf(player);

    player.loseBattle();
    player.waitForHub();
    EXPECT_EQ(belongingsOf(player), before);

    // The way back into the level starts from the screen that the defeat left open.
    for (const auto* control : {"Button_2", "level1", "startLevel"})
        player.press(control);
    player.waitForScene("battle");
    // The battle runs for a while before it is abandoned, so there is something that could be
    // wrongly kept or charged.
    player.wait(15s);
    player.press("Button_3");
    player.press("Button_2");
    player.waitForHub();
    EXPECT_TRUE(player.canPress("map"));
    EXPECT_EQ(belongingsOf(player), before);
}
