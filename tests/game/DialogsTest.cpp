/*
 * Opens each dialog over a running hub, presses its buttons and checks what follows from the
 * choice. An effect can show in four places: the profile, its saved file, the event sent to the
 * battle, and the handler given by the caller. DialogGame records the last two, so a test can tell
 * an effect that happened once from one that was lost or doubled. Balances are set to the exact
 * price or to one diamond less, which decides between a paid dialog and a free offer.
 */
#include "app/layers/common/PubDialog.h"
#include "config/English.h"
#include "game/TestGame.h"
#include "support/ProfileRecord.h"

#include <gmock/gmock.h>

namespace orbilune {
namespace {

using namespace engine;
using namespace PubDialog;
using testing::Contains;
using testing::ElementsAre;
using Battle = MainLayerEvent::Type;

/// A hub with a known balance, which records what dialogs tell the battle and their callers.
class DialogGame : public HubGame {
public:
    // The balance is reached by adding the difference to what a new profile holds, so a price can
    // be met to the diamond.
    explicit DialogGame(int diamonds = 0) : HubGame(onAndroid)
    {
        profile().increaseDiamond(diamonds - profile().getDiamond());
        game().events.listen<MainLayerEvent>(
            game().scene(), [this](const MainLayerEvent& event) { told.push_back(event.type); });
    }

    Handle<Node> open(DialogPtr dialog)
    {
        // The handle turns empty when the dialog leaves the scene, which is how the tests see that
        // it has closed. The wait gives the dialog time to open before it is touched.
        Handle<Node> opened = game().scene().addChild(std::move(dialog), 11);
        wait(0.3s);
        return opened;
    }

    // Holds every battle event in order, so comparing it with a single element also rules out a
    // second one.
    std::vector<Battle> told;
    int calls = 0;
    // The handler captures this object, so a dialog that holds it must not outlive the player.
    const Handler count = [this] { ++calls; };
};

TEST(Dialogs, EnergyIsRefilledForDiamondsOrForNothing)
{
    // 20000 is just enough and leaves 0. With 19999 the refill is free and the balance stays as it
    // was.
    for (const auto& [balance, line, button, left] :
         {std::tuple{20000, "A refill costs 20000 diamonds", "Confirm", 0},
          {19999, "Diamonds needed: 20000", "Refill now", 19999}}) {
        DialogGame player(balance);
        // Energy starts at 37, so the 100 in the saved file can only come from the refill.
        player.profile().increaseEnergy(37 - player.profile().getEnergy());
        const auto dialog = player.open(newEnergyOffer(player.game(), player.count));
        EXPECT_TRUE(player.shows(line));

        player.press(button);
        EXPECT_FALSE(dialog);
        EXPECT_EQ(player.savedProfile().energy, 100);
        EXPECT_EQ(player.savedProfile().diamond, left);
        EXPECT_EQ(player.calls, 1);
        EXPECT_TRUE(player.shows(ENGLISH::energyRefilled));
    }
}

TEST(Dialogs, SuppliesAreSavedWhenGrantedAndTheBattleGoesOn)
{
    struct Case {
        // The last three fields are what the choice must lead to: the balance left and the
        // supplies gained.
        Supplies supplies;
        int balance;
        Phrase line;
        const char* button;
        int left, bombs, shields;
    };
    // Ten of either kind cost 40000, so 40001 leaves 1. From 39999 down the same ten come free.
    // Both ways of declining, "Cancel" and "Button_10", change nothing in the profile.
    for (const Case& c : {
             Case{Supplies::boom, 40000, ENGLISH::tenBombsOffer, "Confirm", 0, 10, 0},
             Case{Supplies::protect, 40001, ENGLISH::tenShieldsOffer, "Confirm", 1, 0, 10},
             Case{Supplies::boom, 40000, ENGLISH::askBuy, "Cancel", 40000, 0, 0},
             Case{Supplies::boom, 39999, ENGLISH::getTenBombs, "Buy now", 39999, 10, 0},
             Case{Supplies::protect, 0, ENGLISH::getTenShields, "Buy now", 0, 0, 10},
             Case{Supplies::protect, 0, ENGLISH::diamondsNeeded, "Button_10", 0, 0, 0},
         }) {
        SCOPED_TRACE(c.line.text);
        DialogGame player(c.balance);
        // Gains are measured against this record, so the test does not depend on what a new
        // profile starts with.
        const UserData before = recordOf(player.profile());
        player.open(newSuppliesOffer(player.game(), c.supplies, player.count));
        EXPECT_TRUE(player.shows(c.line));

        player.press(c.button);
        const UserData after = player.savedProfile();
        EXPECT_EQ(after.diamond, c.left);
        EXPECT_EQ(after.boomNum - before.boomNum, c.bombs);
        EXPECT_EQ(after.protectNum - before.protectNum, c.shields);
        // The caller hears of a grant and not of a refusal, while the battle is told to resume in
        // either case, or it would stay paused.
        EXPECT_EQ(player.calls, c.bombs + c.shields > 0 ? 1 : 0);
        EXPECT_THAT(player.told, ElementsAre(Battle::resume));
    }
}

TEST(Dialogs, AReviveDecidesTheBattleOnce)
{
    // The battle gets one verdict for each choice. The handler and the event belong to the paid
    // revive alone: the free one at 19999 gives the same cbtLife but calls nobody.
    for (const auto& [balance, button, verdict, left, calls] :
         {std::tuple{20000, "Confirm", Battle::cbtLife, 0, 1},
          {20000, "Cancel", Battle::dead, 20000, 0},
          {19999, "Revive now", Battle::cbtLife, 19999, 0},
          {19999, "Button_10", Battle::dead, 19999, 0}}) {
        SCOPED_TRACE(button);
        DialogGame player(balance);
        player.open(newReviveOffer(player.game(), player.count));
        // The shorter balance brings up the offer instead, which does not show this price line.
        if (balance == 20000) {
            EXPECT_THAT(player.look().texts,
                        Contains(ENGLISH::reviveCosts.str() + ENGLISH::diamonds.str() + "20000"));
        }
        player.press(button);
        EXPECT_THAT(player.told, ElementsAre(verdict));
        EXPECT_EQ(player.profile().getDiamond(), left);
        EXPECT_EQ(player.calls, calls);
        EXPECT_EQ(std::ranges::count(player.host.events, "event_revive"), calls);
    }
}

TEST(Dialogs, ABalanceThatFellShortTurnsAReviveIntoTheOffer)
{
    DialogGame player(20000);
    const auto dialog = player.open(newReviveOffer(player.game()));
    // The price was covered when the dialog opened and is one diamond short when it is confirmed,
    // so the balance has to be checked again at that moment.
    player.profile().increaseDiamond(-1);
    player.press("Confirm");
    EXPECT_FALSE(dialog);
    // The battle must still be undecided here, since the player can yet accept the offer that
    // takes the dialog's place.
    EXPECT_TRUE(player.told.empty());
    EXPECT_EQ(player.profile().getDiamond(), 19999);
    EXPECT_TRUE(player.canPress("Revive now"));
}

TEST(Dialogs, AFullDepotIsExpandedAndSaved)
{
    for (const bool canPay : {true, false}) {
        DialogGame player(canPay ? 20000 : 19999);
        const int capacity = player.profile().getDepotMaxCapacity();
        // Expansion takes two steps: "Expand" leads to a dialog whose "Confirm" pays. With 19999
        // that press only brings up a further offer.
        player.open(newDepotChooseDialog(player.game(), player.count));
        player.press("Expand");
        player.press("Confirm");
        if (!canPay) {
            // Until the offer is accepted, the capacity must not have moved.
            EXPECT_EQ(player.profile().getDepotMaxCapacity(), capacity);
            player.press("Expand now");
        }
        EXPECT_EQ(player.savedProfile().depotCapacity, capacity + 10);
        EXPECT_EQ(player.profile().getDiamond(), canPay ? 0 : 19999);
        // The handler is called for the paid expansion only, though both ways add 10 places.
        EXPECT_EQ(player.calls, canPay ? 1 : 0);
    }
}

TEST(Dialogs, EachActsOnceHoweverFastItIsTapped)
{
    DialogGame player;
    Game& game = player.game();
    const Handler& count = player.count;
    // This dialog reports its refusals too, so only a yes is counted; otherwise declining it would
    // look like an acceptance.
    const auto onChoice = [&](Choice choice) { player.calls += choice == Choice::yes; };
    struct Case {
        // A function and not a dialog, because each case needs two: one to decline and one to
        // accept.
        std::function<DialogPtr()> make;
        const char *text, *accept, *decline;
    };
    // The counts pin down how prices are written: 1234.9 loses its fraction and reads 1234, and 5
    // units of goods read as 50000.
    const Case cases[]{
        {[&] { return newXZBZDialog(game, "Go", 1, 1234.9, count); }, "needed: 1234", "Go",
         "Button_10"},
        {[&] { return newQHXZBZDialog(game, "Go", {}, 77, count); }, "needed: 77", "Go", "Cancel"},
        {[&] {
             return newMassageDialog(game, {Purpose::goods, 5, ENGLISH::buyNow, count});
         },
         "needed: 50000", "Buy now", "Button_10"},
        {[&] {
             return newNormalDialog(
                 game,
                 {Purpose::claim, {}, ENGLISH::energyWillOverflow, ENGLISH::askClaim, 0, count});
         },
         "Claim it anyway?", "Confirm", "Cancel"},
        {[&] { return newSellDialog(game, 350, count); }, "for 350 diamonds", "Sell", "Cancel"},
        {[&] { return newKuoChongZDialog(game, onChoice); }, "20000", "Expand", "Cancel"},
        {[&] { return newBattleDialog(game, count); }, "stronger", "Fight anyway", "Button_10"},
        {[&] { return newOpenDialog(game, count); }, "UNLOCKED", "OK", "Button_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        player.calls = 0;
        auto dialog = player.open(c.make());
        EXPECT_TRUE(player.shows(c.text));
        player.press(c.decline);
        EXPECT_FALSE(dialog);
        EXPECT_EQ(player.calls, 0);

        dialog = player.open(c.make());
        // The button is tapped on every tick for as long as the dialog exists, including while it
        // closes. It is looked up anew each time, as it may have moved or stopped taking touches.
        // The limit of 30 keeps a dialog that never closes from hanging the test.
        for (int taps = 0; dialog && taps < 30; ++taps) {
            if (const auto button = player.findControl(c.accept)) {
                player.touch(TouchPhase::began, button->position);
                player.touch(TouchPhase::ended, button->position);
            }
            player.wait(1);
        }
        EXPECT_FALSE(dialog);
        // However many taps landed, the handler ran once.
        EXPECT_EQ(player.calls, 1);
    }
}

TEST(Dialogs, AnOfferWithoutACountNamesNoPrice)
{
    DialogGame player;
    // The price is given but the count is not. Contains compares whole texts, so the line must end
    // without a number, where a count of 1 above led to "needed: 1234".
    player.open(newXZBZDialog(player.game(), "Go", std::nullopt, 1234, player.count));
    EXPECT_THAT(player.look().texts, Contains(ENGLISH::diamondsNeeded.str()));
}

TEST(Dialogs, OnlyTheNoticeOfALockedLevelCountsStars)
{
    // The wording is swapped on purpose: the notice is told by what it is for.
    DialogGame player;
    // A locked level is announced in the words for spent attempts, and still the stars are added,
    // because the notice type decides.
    player.open(
        newConditionDialog(player.game(), {Notice::levelLocked, ENGLISH::noAttemptsLeft.str(), 9}));
    EXPECT_THAT(player.look().texts, Contains("(Your stars: 9)"));
    // The first notice has to go before the second opens, or its star line would still be found
    // below.
    player.press("OK");

    player.open(newConditionDialog(
        player.game(), {Notice::noAttemptsLeft, ENGLISH::levelOpensAtStars.str() + "12", 9}));
    EXPECT_TRUE(player.shows(ENGLISH::levelOpensAtStars.str() + "12"));
    EXPECT_FALSE(player.shows(ENGLISH::yourStars));
}

TEST(Dialogs, TheSameWordingActsAsEachPurposeSays)
{
    // All three dialogs carry the wording of a refill. After "Confirm" each check must hold for
    // one purpose and fail for the other two, so an action chosen by its text would be caught.
    for (const Purpose purpose : {Purpose::refill, Purpose::expansion, Purpose::tenShields}) {
        SCOPED_TRACE(static_cast<int>(purpose));
        // This balance covers the dearest of the three, so none of them turns into a free offer.
        DialogGame player(suppliesPrice);
        player.profile().increaseEnergy(37 - player.profile().getEnergy());
        const UserData before = recordOf(player.profile());
        player.open(newNormalDialog(player.game(), {.purpose = purpose,
                                                    .money = 20000,
                                                    .str1 = ENGLISH::refillCosts,
                                                    .str2 = ENGLISH::askRefill}));
        player.press("Confirm");
        const UserData after = player.savedProfile();
        EXPECT_EQ(after.energy == 100, purpose == Purpose::refill);
        EXPECT_EQ(after.depotCapacity > before.depotCapacity, purpose == Purpose::expansion);
        EXPECT_EQ(after.protectNum - before.protectNum, purpose == Purpose::tenShields ? 10 : 0);
    }
    // The same is tried with the free offers, on an empty balance. The revive shows in the event
    // to the battle and the refill in the saved energy, and neither may cause the other.
    for (const Purpose purpose : {Purpose::refill, Purpose::revive}) {
        SCOPED_TRACE(static_cast<int>(purpose));
        DialogGame player;
        player.profile().increaseEnergy(37 - player.profile().getEnergy());
        player.open(newMassageDialog(player.game(), {purpose, 2, ENGLISH::buyNow}));
        player.press("Buy now");
        EXPECT_EQ(player.savedProfile().energy == 100, purpose == Purpose::refill);
        EXPECT_EQ(player.told.size(), purpose == Purpose::revive ? 1U : 0U);
    }
}

TEST(Dialogs, TheLowPowerWarningGivesWayToTheGiftPack)
{
    DialogGame player;
    const auto warning = player.open(newBattleDialog(player.game(), player.count));
    // This is a third way out besides fighting and closing: it replaces the warning with the gift
    // pack, and the handler that would start the fight is not called.
    player.press("Button_13");
    EXPECT_FALSE(warning);
    EXPECT_TRUE(player.canPress("takeGift"));
    EXPECT_EQ(player.calls, 0);
}

} // namespace
} // namespace orbilune
