/*
 * Checks when the tips of a first battle appear, what they hold up and how they are dismissed.
 * Each tip is a pending step in the store, and it pauses the field while its bubble is open. The
 * tests set the steps before the battle begins, count ticks until the field is held and compare
 * the seconds with the expected time. Because a pause or a second dialog can hold the same field,
 * several tests overlap them.
 */
#include "config/Keys.h"
#include "config/Texts.h"
#include "game/StagedBattle.h"

using namespace engine;
using namespace orbilune;
using namespace GAME_KEY;
using namespace GAME_GUIDE_TEXT;

namespace {

constexpr std::string_view bombButton = "Button_1";
constexpr std::string_view shieldButton = "Button_2";

class BattleTips : public testing::Test {
protected:
    /// Against a boss that comes after four seconds and never dies.
    void beginWith(std::initializer_list<std::string_view> pendingTips)
    {
        // The steps must be pending before begin(), since the tips are chosen for a battle by what
        // the store holds.
        for (const std::string_view key : pendingTips)
            player.game().store.setInt(key, 1);
        player.begin({{player.boss({320, 800}, 1e9)}});
    }

    /// Waits for the bubble, and taps it away. Answers the seconds waited.
    double read(std::string_view text)
    {
        // The hold is taken as the sign of the bubble. At 60 ticks a second, 300 ticks are
        // answered as 5.0. The tap comes after the count, so reading time is not part of the
        // answer.
        const int ticks = player.ticksUntil([&] { return isHeld(); });
        EXPECT_TRUE(player.shows(text)) << text;
        player.tap({320, 400});
        return ticks / 60.0;
    }

    // True for whatever pauses the field, not just for a tip.
    bool isHeld() { return player.field().isPaused; }
    bool isPending(std::string_view key) { return player.game().isStepPending(key); }

    StagedBattle player;
};

} // namespace

TEST_F(BattleTips, ANewPlayerIsLedToTheShieldAndThenToTheBomb)
{
    beginWith({FIGHTING_GUIDE, PROTECT_TIP, BOMB_TIP});
    EXPECT_NEAR(read(TEXT_3), 5, 0.1);
    EXPECT_FALSE(isHeld());

    EXPECT_NEAR(read(TEXT_12), 5, 0.1);
    // Tapping the bubble away is not enough here. The field stays held, with the bomb button
    // barred, until the shield itself is pressed.
    EXPECT_TRUE(isHeld());
    EXPECT_FALSE(player.canPress(bombButton));
    player.press(shieldButton);
    EXPECT_FALSE(isHeld());

    // Counted from the press of the shield, when the field began to run again.
    EXPECT_NEAR(read(TEXT_13), 4.5, 0.1);
    player.press(bombButton);
    EXPECT_FALSE(isHeld());
    EXPECT_FALSE(isPending(FIGHTING_GUIDE) || isPending(PROTECT_TIP) || isPending(BOMB_TIP));
}

TEST_F(BattleTips, ATipKeepsTheTimeOfTheNextButNeverCoversIt)
{
    // The shield tip is due ten seconds in, whoever holds the first one how long.
    for (auto [reading, gap] : {std::pair{3.0, 2.0}, {7.0, 0.0}}) {
        StagedBattle game;
        game.game().store.setInt(FIGHTING_GUIDE, 1);
        game.game().store.setInt(PROTECT_TIP, 1);
        game.begin({{game.boss({320, 800}, 1e9)}});
        game.ticksUntil([&] { return game.field().isPaused; });
        // The first tip comes at about 5 s. Read for 3 s it ends at 8, which leaves 2 s until the
        // shield tip at 10. Read for 7 s it ends at 12, when the other is overdue and follows at
        // once.
        game.wait(Seconds(reading));
        EXPECT_FALSE(game.shows(TEXT_12)) << "read for " << reading << " s";
        game.tap({320, 400});
        const int ticks = game.ticksUntil([&] { return game.shows(TEXT_12); });
        EXPECT_NEAR(ticks / 60.0, gap, 0.05) << "read for " << reading << " s";
        EXPECT_FALSE(game.game().isStepPending(FIGHTING_GUIDE));
    }
}

TEST_F(BattleTips, AButtonThatWasFoundUnaidedGetsNoTipAndAPauseDelaysTheRest)
{
    beginWith({PROTECT_TIP, BOMB_TIP});
    // Using the shield before its tip is due makes the tip needless, so the next bubble must be
    // the bomb's.
    player.press(shieldButton);
    player.ticksUntil([&] { return player.field().enemies.hasChildren(); });
    player.send(MainLayerEvent::Type::pause);
    // Longer than the six seconds expected below. If the pause counted, the bomb tip would be due
    // as soon as the battle resumed.
    player.wait(10s);
    player.send(MainLayerEvent::Type::resume);
    EXPECT_NEAR(read(TEXT_13), 6, 0.1);
}

TEST_F(BattleTips, TheFirstBerserkIsExplainedInPlaceOfAnyTipThatWasComing)
{
    beginWith({FIGHTING_GUIDE, BAO_ZOU_TIP});
    // The reward is placed on the fighter itself, so a single tick is enough to collect it.
    const auto powerUp = [&] {
        player.field().pickUps.addChild(
            createReward(player.game(), player.fighter().position(), RewardKind::R_WEAPON_UP2));
        player.wait(1);
    };
    powerUp();
    // The first power-up does not bring the berserk yet, so its tip has to stay pending. The
    // second one does.
    EXPECT_TRUE(isPending(BAO_ZOU_TIP));
    powerUp();
    EXPECT_NEAR(read(TEXT_11), 1, 0.1);

    powerUp();
    // Ten seconds cover the time at which the guide's tip would have come, and the third power-up
    // must not explain the berserk again.
    player.wait(10s);
    EXPECT_FALSE(isHeld());
}

TEST_F(BattleTips, TheBattleStaysHeldUntilTheTipAndTheDialogOverItHaveBothEnded)
{
    beginWith({FIGHTING_GUIDE});
    player.ticksUntil([&] { return isHeld(); });
    // The pause adds a second hold over that of the tip. The tap below ends the tip and its step,
    // but only resume frees the field.
    player.send(MainLayerEvent::Type::pause);
    player.tap({320, 400});
    EXPECT_FALSE(isPending(FIGHTING_GUIDE));
    player.wait(1s);
    EXPECT_TRUE(isHeld());
    player.send(MainLayerEvent::Type::resume);
    EXPECT_FALSE(isHeld());
}

TEST_F(BattleTips, NoTipCoversTheReviveOffer)
{
    beginWith({PROTECT_TIP});
    player.fighter().byHit(1e9);
    // The shield tip would be due after ten seconds. As it was not shown, its step stays pending.
    player.wait(15s);
    EXPECT_FALSE(player.shows(TEXT_12));
    EXPECT_TRUE(isPending(PROTECT_TIP));
}
