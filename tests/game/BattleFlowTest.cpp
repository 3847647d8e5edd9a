// From the loading screen, through the waves, to the end of a battle.

#include "app/sprites/EnemyLaser.h"
#include "config/Images.h"
#include "game/StagedBattle.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace engine;
using namespace orbilune;
using testing::ElementsAre;
using Command = MainLayerEvent::Type;
using Verdict = Ending::Verdict;

namespace {

// A place for enemies that should neither hit the fighter nor be hit.
constexpr Vec2 aside = StagedBattle::outOfTheWay;
// Serves both as hit points that no test wears down and as a blow that kills.
constexpr double tough = 1e9;

// The tags of the enemies on the stage, which the wave test uses to tell who has come and who is
// gone.
std::vector<int> enemyTags(StagedBattle& player)
{
    std::vector<int> tags;
    for (const Enemy& enemy : player.field().enemies.members())
        tags.push_back(enemy.tag());
    return tags;
}

/// Clears the only wave, and has the fighter go down while the victory count runs.
void dieAfterTheLastWave(StagedBattle& player)
{
    player.begin({{player.dummy(aside, 1)}});
    player.clearField();
    // One second into the count of three.
    player.wait(1s);
    player.fighter().byHit(tough);
    // Well past the end of the count, so whatever it would have decided has been decided by now.
    player.wait(10s);
}

} // namespace

TEST(Battle, ANewPlayerWinsLevelOneWithTheStartingGear)
{
    TestGame player(onAndroid);
    player.enterHub();
    player.startLevel(1);
    const FightResult result = player.fight();
    EXPECT_TRUE(result.won);
    EXPECT_GT(player.battle().field().collectedDiamonds, 0);

    player.waitForScene("hub");
    player.wait(1s);
    // What the battle read ahead goes with it.
    EXPECT_FALSE(player.game().assets.frames.hasSheet("res/animation/game_over.plist"));
    EXPECT_THAT(player.host.events, testing::Contains("event_level_1"));
    // The hub's music, the level's, the boss's, and the hub's again: the order shows that the
    // whole level was played.
    EXPECT_THAT(player.audio.music, ElementsAre("res/media/menubg.ogg", "res/media/gamebg0.ogg",
                                                "res/media/gameboss0.ogg", "res/media/menubg.ogg"));
}

TEST(Battle, TheLoadingGateComesAfterTheHubsPicturesAndTakesItsOwnWithIt)
{
    constexpr std::string_view gatePicture = "res/animation/loading0.png";
    HubGame player;
    player.startLevel(1);
    // The gate's picture exists only for a while, so the check on the hub's kit has to be made the
    // moment it appears.
    player.waitUntil("the gate", [&] { return player.game().assets.textures.has(gatePicture); });
    EXPECT_FALSE(player.game().assets.frames.hasSheet("res/cui/newui/tongyong.plist"))
        << "the hub's kit goes before the gate's picture is read";
    player.waitForScene("battle");
    player.wait(1s);
    EXPECT_FALSE(player.game().assets.textures.has(gatePicture));
    // Neither verdict is read ahead: each comes when it is near.
    for (const char* verdict :
         {"res/animation/game_over-lost.plist", "res/animation/game_over-won.plist"})
        EXPECT_FALSE(player.game().assets.frames.hasSheet(verdict)) << verdict;
}

TEST(Battle, TheDefeatsBannerIsReadWhileTheReviveIsOffered)
{
    constexpr std::string_view banner = "res/animation/game_over-lost.plist";
    StagedBattle player;
    player.begin({{player.dummy(aside, tough)}});
    player.wait(1s);
    EXPECT_FALSE(player.game().assets.frames.hasSheet(banner));
    // Sent by hand, so the offer opens although the fighter is unharmed.
    player.game().events.send(MainLayerUIEvent{MainLayerUIEvent::Type::dead});
    // The banner must be there within two ticks, long before the player could decline.
    EXPECT_LT(player.ticksUntil([&] { return player.game().assets.frames.hasSheet(banner); }), 3);
}

TEST(Battle, HoldsOnlyTheHudsPageOfTheSharedKitUntilADialogOpens)
{
    constexpr std::string_view screensPage = "res/cui/newui/tongyong-screens.plist";
    HubGame player;
    const FrameCache& frames = player.game().assets.frames;
    // Makes sure that the kit was loaded at first; otherwise its absence later would prove
    // nothing.
    EXPECT_TRUE(frames.hasSheet("res/cui/newui/tongyong.plist")) << "the hub's, read ahead";
    player.startLevel(1);
    player.waitForScene("battle");
    player.wait(1s);
    EXPECT_TRUE(frames.hasSheet("res/cui/newui/tongyong-hud.plist"));
    EXPECT_FALSE(frames.hasSheet(screensPage));

    player.press("Button_3");
    EXPECT_TRUE(frames.hasSheet(screensPage)) << "the pause is laid out from the whole kit";
    player.press("Continue");
    // The fight resumes only after a countdown, and the page is held until that is done.
    player.wait(3s);
    EXPECT_FALSE(frames.hasSheet(screensPage)) << "once the pause has counted the fight back in";
}

TEST(Battle, ReadsTheCountAfterAPauseWhileThePauseIsOpen)
{
    constexpr std::string_view count = "res/animation/num_anim.plist";
    HubGame player;
    player.startLevel(1);
    player.waitForScene("battle");
    player.wait(1s);
    EXPECT_FALSE(player.game().assets.frames.hasSheet(count));
    player.press("Button_3");
    // A plain number waits that many ticks, while one with a unit waits a time.
    player.wait(2);
    EXPECT_TRUE(player.game().assets.frames.hasSheet(count));
}

TEST(Battle, ReadsTheBeamsAheadOnlyForALevelWhoseEnemiesFireThem)
{
    // Level 4 has them only in its boss's second phase.
    for (const auto& [levelID, hasBeams] : {std::pair{1, false}, {4, true}, {22, true}}) {
        // A new game for each level, so that a sheet read for one cannot be found by the next.
        HubGame player;
        player.startLevel(levelID);
        player.waitForScene("battle");
        EXPECT_EQ(player.game().assets.frames.hasSheet(EnemyLaser::sheet), hasBeams) << levelID;
    }
}

TEST(Battle, TheSameTimeAndInputGiveTheSameBattle)
{
    const auto play = [](int second) {
        // The start time is the only thing that differs between runs.
        HubGame player({.time = {2026, 3, 14, 10, 0, second}});
        player.startLevel(1);
        const FightResult result = player.fight();
        // The next random number is compared as well: it differs if a run drew more or fewer
        // numbers, even when the result and the sounds agree.
        return std::tuple(result, player.audio.effects, player.game().random.real());
    };
    const auto first = play(0);
    EXPECT_TRUE(play(0) == first);
    // One second later gives another battle, so the equality above is not merely a battle without
    // chance.
    EXPECT_FALSE(play(1) == first);
}

TEST(Battle, AWaveLastsUntilAllOfItHasComeAndItsReinforcementsAreGoneToo)
{
    StagedBattle player;
    // Only the enemy's id is needed: it is not placed in a wave, but comes as the reinforcement.
    const int extra = player.dummy(aside, tough).enemyID;
    player.enemies.position.at(1) = {aside.x, aside.y};
    player.levels.rWave[StagedBattle::levelID] = {{1, {.rate = 2, .choices = {{extra, 1}}}}};
    // Listed out of order on purpose: the first entry is due at tick 60 and the second at once.
    // Tags count from 2 in order of arrival, so these get 3 and 2, and the next wave's enemy gets
    // 4.
    player.begin({{player.dummy(aside, tough, 60), player.dummy(aside, tough, 0)},
                  {player.dummy(aside, tough, 5)}});
    EXPECT_THAT(enemyTags(player), ElementsAre(2));

    player.clearField();
    // The stage is empty, but one enemy is still due, so the next wave must not start.
    player.wait(59);
    EXPECT_THAT(enemyTags(player), ElementsAre());
    player.wait(1);
    EXPECT_THAT(enemyTags(player), ElementsAre(3));

    player.wait(60);
    // Stops the test here if the list is wrong, since the next step takes the front enemy to be
    // number 3.
    ASSERT_THAT(enemyTags(player), ElementsAre(3, reinforcementTag));
    player.field().enemies.members().front().burn();
    player.wait(5s);
    // The wave's own enemies are gone, and the next wave's enemy would be due after 5 ticks; five
    // seconds later it has still not come, because the reinforcement lives.
    EXPECT_THAT(enemyTags(player), ElementsAre(reinforcementTag));

    player.clearField();
    // Just enough for the 5 ticks after which the next wave's enemy is due.
    player.wait(8);
    EXPECT_THAT(enemyTags(player), ElementsAre(4));
}

TEST(Battle, ABossComesFourSecondsAfterItsWarningPausedOrNotAndLingersForFive)
{
    StagedBattle player;
    player.begin({{player.boss({320, 800}, 1, 60)}});
    // The boss is due at tick 60, and its warning sounds at that moment rather than before it.
    EXPECT_EQ(player.ticksUntil([&] { return player.timesPlayed(GAME_SOUND::WARNING_EFFECT); }),
              60);
    player.send(Command::pause);
    // 240 ticks are the four seconds, and they run on although the battle is paused.
    EXPECT_EQ(player.ticksUntil([&] { return player.field().enemies.hasChildren(); }), 240);

    player.send(Command::resume);
    player.ticksUntil([&] { return player.timesPlayed(GAME_SOUND::BOOM_EFFECT); });
    // The drops appear with the explosion, while the boss itself is still on the stage.
    EXPECT_TRUE(player.field().pickUps.hasChildren());
    player.send(Command::pause);
    player.wait(2s);
    player.send(Command::resume);
    // The full 300 ticks are left after a pause of two seconds, so unlike the warning, the
    // lingering stands still while paused.
    EXPECT_EQ(player.ticksUntil([&] { return !player.field().enemies.hasChildren(); }), 300);
}

TEST(Battle, ReadsABosssWarningJustBeforeItAndTheBossDuringItAndDropsTheWarningAfter)
{
    constexpr std::string_view warning = GAME_IMAGE::WARNING_IMAGE;
    constexpr std::string_view bossSheet = "res/boss/b50.plist";
    // Whether `read` holds on the last tick before `comes` does.
    const auto readAhead = [](StagedBattle& player, auto read, auto comes) {
        bool wasRead = false;
        // The event is asked for first. Until it comes, the comma stores the current reading and
        // yields false, so the wait goes on; once it comes, the reading is skipped and the value
        // of the tick before remains.
        player.ticksUntil([&] { return comes() || (wasRead = read(), false); });
        return wasRead;
    };
    // Due soon after the wave begins, and long after.
    for (const int due : {60, 900}) {
        StagedBattle player;
        const Assets& assets = player.game().assets;
        player.begin({{player.boss({320, 800}, 1e6, due)}});
        if (due > 600) {
            // For the boss due at 900 this stops at tick 600.
            player.wait(due - 300);
            EXPECT_FALSE(assets.textures.has(warning)) << "5 s before a boss due at " << due;
        }
        EXPECT_TRUE(readAhead(
            player, [&] { return assets.textures.has(warning); },
            [&] { return player.timesPlayed(GAME_SOUND::WARNING_EFFECT) > 0; }))
            << due;
        // The warning has just sounded, so the boss's sheet has to be read between here and its
        // arrival.
        EXPECT_FALSE(assets.frames.hasSheet(bossSheet)) << due;
        EXPECT_TRUE(readAhead(
            player, [&] { return assets.frames.hasSheet(bossSheet); },
            [&] { return player.field().enemies.hasChildren(); }))
            << due;
        player.wait(2);
        EXPECT_FALSE(assets.textures.has(warning)) << "the warning's picture goes with it, " << due;
    }
}

TEST(Battle, TheBossPanelStaysForAsLongAsAnyOfTheBossIsLeft)
{
    StagedBattle player;
    player.begin({{player.boss({320, 800}, 1e6)}});
    player.ticksUntil([&] { return player.field().enemies.hasChildren(); });
    Enemy& boss = player.field().enemies.members().front();
    const Node& panel = *player.game().scene().findByName("Panel_7");

    for (auto [left, shown] : {std::pair{15000.0, "1%"}, {9999.0, "1%"}, {0.5, "1%"}}) {
        // The blow takes all but the given rest. Of 1e6 hit points 15000 are 1.5%, shown as 1%;
        // 9999 and 0.5 are below 1% but must not show as 0%.
        boss.byHit(boss.hp() - left);
        EXPECT_TRUE(panel.isShown()) << "with " << left << " hp left";
        EXPECT_TRUE(player.shows(shown)) << "with " << left << " hp left";
    }
    // More than the half point left, so this is the blow that empties it.
    boss.byHit(1);
    EXPECT_FALSE(panel.isShown());
}

TEST(Battle, VictoryComesThreeSecondsAfterTheLastWaveAndNothingUndoesIt)
{
    StagedBattle player;
    player.begin({{player.dummy(aside, 1)}});
    player.clearField();
    // The victory's banner is read while the count runs, and not read ahead.
    const int read = player.ticksUntil(
        [&] { return player.game().assets.frames.hasSheet("res/animation/game_over-won.plist"); });
    // A few ticks of delay are allowed, but reading it near the end of the count would be too
    // late.
    EXPECT_LT(read, 10);
    EXPECT_FALSE(player.game().assets.frames.hasSheet("res/prop/prop-items.plist"));
    EXPECT_TRUE(player.game().assets.frames.hasSheet("res/animation/enemy_burn.plist"));
    // The ticks spent waiting for the banner belong to the same count, so both are added: 180
    // ticks are three seconds.
    EXPECT_NEAR(read + player.ticksUntil([&] { return player.battle().verdict() == Verdict::won; }),
                180, 2);
    EXPECT_FALSE(player.game().assets.frames.hasSheet("res/animation/enemy_burn.plist"))
        << "the enemies' explosions go with the fight";
    // The items of its rewards, which the hub shows after the banner, are read as it comes.
    EXPECT_LT(player.ticksUntil([&] {
        return player.game().assets.frames.hasSheet("res/prop/prop-items.plist");
    }),
              3);

    // Neither a defeat nor a pause may touch a battle already won: the fade still comes 270 ticks
    // later and the verdict stands.
    player.send(Command::dead);
    player.send(Command::pause);
    EXPECT_NEAR(player.ticksUntil([&] { return player.game().director.isFading(); }), 270, 2);
    EXPECT_EQ(player.battle().verdict(), Verdict::won);
    // The fighter has flown out over the top.
    EXPECT_GT(player.fighter().position().y, 960);
}

TEST(Battle, TheFighterFliesOffWithItsBeamsOn)
{
    StagedBattle player;
    // The starting gear is given a beam before the battle begins, which is when the fighter is
    // built from it.
    player.gear.body.at(1)[0].laser = LaserDef{.texture = "l1"};
    player.begin({{player.dummy(aside, 1)}});
    player.clearField();
    player.ticksUntil([&] { return player.battle().verdict() == Verdict::won; });

    const Player& fighter = player.fighter();
    ASSERT_EQ(fighter.laser().size(), 1U);
    EXPECT_TRUE(fighter.laser().front()->isShown());
    // 4.4 seconds are 264 ticks, just short of the 270 after which the scene fades, so the fighter
    // is still there to be asked.
    player.wait(4.4s);
    EXPECT_EQ(fighter.laser().size(), 1U);
    // Even the lower end of the beam has left at the top, so it moved along with the fighter.
    EXPECT_GT(fighter.laser().front()->getBox().bottom(), 960);
}

TEST(Battle, TheCountStandsTheFighterDownBeforeItsLastFrameIsFought)
{
    StagedBattle player;
    player.begin({{player.dummy(aside, 1)}});
    player.clearField();

    // A star lands on the fighter in every frame, and is taken in every frame but the last.
    const Battlefield& field = player.field();
    int frames = 0;
    int diamonds = 0;
    while (player.battle().verdict() == Verdict::open) {
        // Noted before each frame, so after the loop it holds the count from before the last one.
        diamonds = field.collectedDiamonds;
        field.pickUps.addChild(
            createReward(player.game(), player.fighter().position(), RewardKind::R_STAR1));
        player.wait(1);
        ++frames;
    }
    // The last frame added nothing: the fighter was stood down before its star could be taken.
    EXPECT_EQ(field.collectedDiamonds, diamonds);
    // Each frame before it yielded exactly one diamond, which shows that the stars do reach the
    // fighter.
    EXPECT_EQ(diamonds, frames - 1);
}

TEST(Battle, AFighterThatIsDownAtTheEndOfTheCountWinsWhenRevived)
{
    StagedBattle player;
    dieAfterTheLastWave(player);
    // The count has run out, but with the fighter down it must not decide anything while the
    // revive is on offer.
    EXPECT_EQ(player.battle().verdict(), Verdict::open);

    player.send(Command::cbtLife);
    player.waitForScene("hub");
    // The battle is gone once the hub is shown, so the sound of flying off stands as proof of the
    // victory.
    EXPECT_EQ(player.timesPlayed(GAME_SOUND::FLYAWAY_EFFECT), 1);
}

TEST(Battle, DecliningTheReviveLosesEvenAfterTheLastWave)
{
    StagedBattle player;
    dieAfterTheLastWave(player);
    player.send(Command::dead);
    // 72 ticks are 1.2 seconds, much shorter than the way out after a victory.
    EXPECT_EQ(player.ticksUntil([&] { return player.game().director.isFading(); }), 72);
    EXPECT_EQ(player.battle().verdict(), Verdict::lost);
}

TEST(Battle, WhatWasSpentIsSavedHoweverTheBattleIsLeft)
{
    StagedBattle player;
    const int bombs = player.profile().getBoomNum();
    player.begin({{player.dummy(aside, tough)}});
    player.press("Button_1");
    // The battle is broken off without an ending, so the bomb must have been saved before one
    // could do it.
    player.restart();
    EXPECT_EQ(player.profile().getBoomNum(), bombs - 1);
}

TEST(Battle, ADroppedBombReadsTheRestOfItsFlashAndShowsEveryFrameInTurn)
{
    constexpr std::string_view nova = "res/animation/bb_anim-nova1.plist";
    StagedBattle player;
    const FrameCache& frames = player.game().assets.frames;
    player.begin({{player.dummy(aside, tough)}});
    // Only the beginning of the flash is held ready; the rest has to arrive while it plays.
    EXPECT_TRUE(frames.hasSheet("res/animation/bb_anim-gathering.plist"));
    EXPECT_FALSE(frames.hasSheet(nova)) << "a fighter that drops no bomb never needs it";

    player.send(Command::bomb);
    // Gives the number of the flash's frame that a node shows, or 0 for any other node or picture.
    // As 0 counts as false, it also serves as the test that finds the flash among the children.
    const auto frameOf = [&](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        for (int number = 1; sprite && number <= 21; ++number) {
            if (sprite->frame() == frames.find(fmt::format("bb2_{}.png", number)))
                return number;
        }
        return 0;
    };
    const std::vector<Node*> children = player.battle().children();
    const auto found = std::ranges::find_if(children, frameOf);
    ASSERT_NE(found, children.end());
    const Node& flash = **found;
    // Turns empty when the flash removes itself, which ends the loop below before the dead node
    // could be touched.
    const Handle alive(flash);
    std::vector<int> shown;
    // The limit ends the loop should the flash stay for ever; 21 frames of about 6 ticks need some
    // 126.
    while (alive && shown.size() < 200) {
        // A picture that is none of the 21 is noted as 0 and spoils the comparison of turns.
        shown.push_back(frameOf(&flash));
        player.wait(1);
    }
    for (int page = 1; page <= 6; ++page) {
        EXPECT_TRUE(frames.hasSheet(fmt::format("res/animation/bb_anim-nova{}.plist", page)))
            << "page " << page;
    }
    // Every frame in turn, each for about a tenth of a second, and none as a stand-in.
    std::vector<int> turns;
    std::vector<int> ticks;
    // Folds the ticks into runs: 1, 1, 1, 2, 2 becomes the turns 1, 2 with the lengths 3 and 2. A
    // frame shown twice with another between would appear as two turns.
    for (const int number : shown) {
        if (turns.empty() || turns.back() != number) {
            turns.push_back(number);
            ticks.push_back(0);
        }
        ++ticks.back();
    }
    std::vector<int> everyFrame(21);
    std::iota(everyFrame.begin(), everyFrame.end(), 1);
    EXPECT_EQ(turns, everyFrame);
    // A tenth of a second is 6 ticks, with one tick of leeway either way.
    EXPECT_THAT(ticks, testing::Each(testing::AllOf(testing::Ge(5), testing::Le(7))));
}
