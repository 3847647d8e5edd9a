/*
 * Runs the battle HUD without a battle: the tests send the reports a battle would send and record
 * the commands that the HUD sends back. Both directions go through the game's event queue, so the
 * order of the recorded commands shows how pauses, pop-ups and resumes follow one another. The
 * HUD's gift depends on a random draw, which the fixture settles before it builds the HUD.
 */
#include "app/layers/battle/MainLayerUI.h"
#include "config/English.h"
#include "config/Keys.h"
#include "engine/ui/ImageView.h"
#include "game/TestGame.h"
#include "support/ProfileRecord.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace orbilune;
using testing::ElementsAre;
using Command = MainLayerEvent::Type;
using Report = MainLayerUIEvent::Type;

namespace {

/// The HUD of level 4 with no battle beneath it; what it tells the battle is kept.
class HudGame : public HubGame {
public:
    // The bounds choose the battle's luck: 0 to 0.3 draws a gift, and the default 0.3 to 1 draws
    // none.
    explicit HudGame(double giftDrawFrom = 0.3, double giftDrawTo = 1)
    {
        // The HUD gets a scene of its own, and the second lets the change finish so that scene()
        // below is the new one.
        game().app.toScene(game().display.newScene());
        wait(1s);
        for (;; game().random.real()) {
            // Drawing from a copy shows the next number without using it up. The real generator
            // moves on only when that number is out of range, so the HUD's draw meets the accepted
            // one.
            const double next = Random(game().random).real();
            if (next > giftDrawFrom && next < giftDrawTo)
                break;
        }
        game().store.setInt(GAME_KEY::BUY_GIFT_TIME, 1);
        hud = game().scene().add<MainLayerUI>(game(), 4);
        game().events.listen<MainLayerEvent>(
            *hud, [this](const MainLayerEvent& event) { told.push_back(event.type); });
    }

    void report(Report type, double data = 0) { game().events.send(MainLayerUIEvent{type, data}); }

    /// What a bar shows; 0 while it is hidden.
    double bar(std::string_view name) const
    {
        const auto& found = dynamic_cast<const ProgressBar&>(*hud->findByName(name));
        return found.isShown() ? found.percent() : 0;
    }

    // Ordered from the high band to the low one, with only one bar shown at a time: the first down
    // to 70, the second from 69, the third from 30.
    std::array<double, 3> hpBands() const
    {
        return {bar("ProgressBar_9_1"), bar("ProgressBar_9"), bar("ProgressBar_9_0")};
    }

    Handle<MainLayerUI> hud;
    std::vector<Command> told;
};

} // namespace

TEST(Hud, TheHpBarCreepsDownThroughItsBandsAndJumpsBackToFull)
{
    HudGame player;
    player.report(Report::playerHP, 29.6);
    // The bar loses one point per step: 30 steps take it from 100 to 70. From 30 it stops at 29
    // although nine steps pass, because 29.6 is shown without its fraction.
    player.wait(30);
    EXPECT_THAT(player.hpBands(), ElementsAre(70, 0, 0));
    player.wait(1);
    EXPECT_THAT(player.hpBands(), ElementsAre(0, 69, 0));
    player.wait(39);
    EXPECT_THAT(player.hpBands(), ElementsAre(0, 0, 30));
    player.wait(9);
    EXPECT_THAT(player.hpBands(), ElementsAre(0, 0, 29));

    player.report(Report::playerHP, 100);
    player.wait(1);
    EXPECT_THAT(player.hpBands(), ElementsAre(100, 0, 0));

    // A fighter that is still flying never shows an empty bar.
    player.report(Report::playerHP, 0.4);
    // Going from 100 to 1 takes 99 steps, so the bar has come to rest by now.
    player.wait(100);
    EXPECT_THAT(player.hpBands(), ElementsAre(0, 0, 1));
    player.report(Report::playerHP, 0);
    player.wait(1);
    EXPECT_THAT(player.hpBands(), ElementsAre(0, 0, 0));
    EXPECT_THAT(player.told, ElementsAre()) << "this battle drew no gift";
}

TEST(Hud, TheBossPanelOpensAtFullHpAndFollowsThePhases)
{
    HudGame player;
    // The panel opens only on a report of 100, so a first report of 45 is ignored.
    player.report(Report::bossHP_1, 45);
    EXPECT_FALSE(player.shows("Scorpio"));

    player.report(Report::bossHP_1, 100);
    // A value below zero closes the panel, and the second phase has to open it again with its own
    // 100.
    player.report(Report::bossHP_1, -2);
    EXPECT_FALSE(player.shows("Scorpio"));

    player.report(Report::bossHP_2, 100);
    player.report(Report::bossHP_2, 64);
    EXPECT_TRUE(player.shows("Scorpio"));
    EXPECT_TRUE(player.shows("64%"));
    EXPECT_EQ(player.bar("ProgressBar_21_2"), 64);
}

TEST(Hud, LowHpBringsUpTheGiftPackOnceUnlessABossIsNearlyBeaten)
{
    HudGame player(0, 0.3);
    // Exactly 30 is not low enough; 29.6 is. After the gift is closed, the drop to 10 brings up no
    // second one.
    player.report(Report::playerHP, 30);
    EXPECT_THAT(player.told, ElementsAre());
    player.report(Report::playerHP, 29.6);
    player.press("closeGift");
    player.report(Report::playerHP, 10);
    EXPECT_THAT(player.told, ElementsAre(Command::pause, Command::resume));

    HudGame winner(0, 0.3);
    // With the boss at 9 the same low HP brings nothing, though this HUD also drew a gift.
    winner.report(Report::bossHP_1, 9);
    winner.report(Report::playerHP, 10);
    EXPECT_THAT(winner.told, ElementsAre());
}

TEST(Hud, AKillingHitBringsUpTheGiftBeneathTheReviveOfferAndUsesItUp)
{
    HudGame player(0, 0.3);
    player.report(Report::playerHP, 0);
    player.report(Report::dead);
    player.wait(0.5s);
    player.press(ENGLISH::reviveNow);
    player.wait(1s);
    player.press("closeGift");
    // There is a single pause for both pop-ups. Reviving sends cbtLife but leaves the battle
    // paused, and only closing the gift beneath resumes it.
    EXPECT_THAT(player.told, ElementsAre(Command::pause, Command::cbtLife, Command::resume));

    player.report(Report::playerHP, 10);
    EXPECT_FALSE(player.canPress("closeGift"));
}

TEST(Hud, SuppliesAreSpentThenOfferedAndTheButtonsDieWithTheBattle)
{
    HudGame player;
    UserData& stock = recordOf(player.profile());
    stock.boomNum = 1;
    stock.protectNum = 3;
    // While this guide is up the bomb button is blocked, so the shield has to be used first.
    player.hud->showProtectGuide();
    EXPECT_FALSE(player.canPress("Button_1"));
    player.press("Button_2");
    player.press("Button_1");
    // The only bomb went with the press before, so this one opens the offer and pauses the battle.
    player.press("Button_1");
    player.press(ENGLISH::buyNow);
    player.wait(1s);
    EXPECT_THAT(player.told,
                ElementsAre(Command::shield, Command::bomb, Command::pause, Command::resume));
    // One of three shields is spent, leaving 2. The purchase brings the bombs from 0 to 10.
    EXPECT_THAT(player.look().texts, testing::IsSupersetOf({"2", "10"}));

    player.report(Report::gameEnd);
    EXPECT_THAT(player.look().controls, testing::IsEmpty());
}

TEST(Hud, TheBombsFlashIsReadOnlyWhileThereIsABomb)
{
    constexpr std::string_view flash = "res/animation/bb_anim-gathering.plist";
    HudGame player;
    const FrameCache& frames = player.game().assets.frames;
    // With no bomb in stock the next check would fail for the wrong reason, so the test stops
    // here.
    ASSERT_GT(player.profile().getBoomNum(), 0);
    EXPECT_TRUE(frames.hasSheet(flash));

    player.hud->removeFromParent();
    // Emptied before the next HUD is built, because that HUD decides by the stock whether to load
    // the sheet.
    recordOf(player.profile()).boomNum = 0;
    player.wait(1);
    EXPECT_FALSE(frames.hasSheet(flash)) << "it goes with the HUD that held it";
    player.hud = player.game().scene().add<MainLayerUI>(player.game(), 4);
    player.wait(1);
    EXPECT_FALSE(frames.hasSheet(flash));

    player.press("Button_1");
    player.press(ENGLISH::buyNow);
    player.wait(1s);
    EXPECT_TRUE(frames.hasSheet(flash)) << "bombs bought in the fight bring it in";
}

TEST(Hud, NothingCutsTheCountdownAfterAPauseShort)
{
    HudGame player;
    // Without bombs, Button_1 would normally open the offer and pause. During the countdown
    // neither it nor the pause button may do anything.
    recordOf(player.profile()).boomNum = 0;
    player.press("Button_3");
    player.press("Continue");
    player.press("Button_3");
    player.press("Button_1");
    player.wait(0.85s);
    EXPECT_THAT(player.told, ElementsAre(Command::pause));
    // The resume falls between 0.85 and 0.95 seconds after the presses.
    player.wait(0.1s);
    EXPECT_THAT(player.told, ElementsAre(Command::pause, Command::resume));

    player.press("Button_3");
    player.press("Quit");
    player.waitUntil("the hub screen", [&] { return player.canPress("hangar"); });
}

TEST(Hud, EveryDeathOffersARevive)
{
    HudGame player;
    // increaseDiamond takes a difference, so this sets the balance to exactly 40000.
    player.profile().increaseDiamond(40000 - player.profile().getDiamond());
    // Button_3 buys the revive for 20000 and Button_2 declines it. The second death shows that the
    // offer comes again after a revive.
    for (const char* answer : {"Button_3", "Button_2"}) {
        player.report(Report::dead);
        player.wait(0.5s);
        player.press(answer);
    }
    EXPECT_THAT(player.told, ElementsAre(Command::cbtLife, Command::dead));
    EXPECT_EQ(player.profile().getDiamond(), 20000);
}
