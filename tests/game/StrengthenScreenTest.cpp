/*
 * Raises pieces of equipment on the strengthening screen, with chosen fodder or with the one-key
 * button, and checks the price, the level and what is left in the depot. The screen works on the
 * worn piece until another is picked from the stand. Diamonds, gems and pieces are set up in the
 * profile before the screen opens, and the last test carries a raised piece into a battle.
 */
#include "config/English.h"
#include "game/HangarGame.h"
#include "game/StagedBattle.h"

namespace orbilune {
namespace {

using namespace engine;

// IDs of resources, named for what each is worth as fodder. They do not rise with the worth: 21 is
// the smaller gem and 20 the larger.
constexpr int gemOf250 = 16;
constexpr int gemOf1000 = 21;
constexpr int gemOf2000 = 20;
constexpr int gemOf100000 = 30;

TEST(StrengthenScreen, FodderIsPreviewedChargedToTheDiamondAndSaved)
{
    HangarGame player;
    player.wear(3, 37, 1000);
    for (const int gem : {gemOf2000, gemOf2000, gemOf2000, gemOf1000})
        player.profile().addResource(gem);
    // One less than the price. Rounding 875.2 down or to the nearest would give 875 and let this
    // purchase through.
    player.setDiamonds(875);
    player.open("body", "strengthen");

    player.press("confirm");
    EXPECT_TRUE(player.shows(ENGLISH::chooseResources));
    for (const char* tile : {"fodder1", "fodder2", "fodder3", "fodder4"})
        player.press(tile);
    EXPECT_EQ(player.textOf("piece/level"), "Lv. 39/60");
    EXPECT_EQ(player.textOf("price/amount"), "876") << "875.2 and a little more, rounded up";

    player.press("confirm");
    EXPECT_TRUE(player.shows(ENGLISH::notEnoughDiamonds));
    EXPECT_EQ(player.worn().level, 37);

    player.setDiamonds(876);
    player.press("confirm");
    // The fodder is used up and the choice emptied at once, so the price is 0 although the bar is
    // still moving.
    EXPECT_FALSE(player.canPress("fodder1"));
    EXPECT_EQ(player.textOf("price/amount"), "0") << "while the bar climbs";
    EXPECT_TRUE(player.reported("event_upgrade"));
    // Waits for the levels in turn, so the label must pass through 38 and not jump from 37 to 39.
    for (const char* level : {"Lv. 37/60", "Lv. 38/60", "Lv. 39/60"})
        player.waitUntil(
            level, [&] { return player.textOf("piece/level") == level; }, 1s);
    player.wait(1s);
    EXPECT_EQ(player.textOf("price/amount"), "0");

    player.restart();
    EXPECT_EQ(player.diamonds(), 0);
    EXPECT_EQ(player.worn().level, 39);
    // What is left on the bar after the two levels, not a running total.
    EXPECT_EQ(player.worn().experience, 1504);
    EXPECT_TRUE(player.depot().resource.empty());
}

TEST(StrengthenScreen, FodderBeyondTheMaximumIsLockedUntilSomeIsUnchecked)
{
    // The second piece is at its highest level already, but its bar is not full.
    for (const int level : {1, 20}) {
        HangarGame player;
        player.wear(1, level);
        player.profile().addResource(gemOf100000);
        player.profile().addResource(gemOf250);
        player.open("body", "strengthen");

        player.press("fodder1");
        EXPECT_TRUE(player.shows(ENGLISH::alreadyMaxLevel));
        // The checked gem overshoots the maximum, so the other one is locked. The checked one can
        // still be pressed, which is the way out.
        EXPECT_FALSE(player.canPress("fodder2"));

        player.press("fodder1");
        EXPECT_TRUE(player.canPress("fodder1") && player.canPress("fodder2")) << level;
        EXPECT_EQ(player.textOf("price/amount"), "0");
    }
}

TEST(StrengthenScreen, OneKeyIsChargedOnceHoweverQuicklyItIsPressedAgain)
{
    HangarGame player;
    // One charge is 10000, so this would pay for two. A second charge would show as 5000 left
    // instead of 15000.
    player.setDiamonds(25000);
    player.profile().addResource(gemOf250);
    player.open("body", "strengthen");
    player.press("fodder1");

    // Taken while the button can be pressed, because the later taps go to the same place when it
    // cannot.
    const Vec2 button = player.findControl("oneKey").value().position;
    player.tap(button);
    EXPECT_FALSE(player.canPress("oneKey"));
    player.tap(button);

    EXPECT_EQ(player.diamonds(), 15000);
    // The checked gem is still there: one-key raises by diamonds and uses no fodder.
    EXPECT_EQ(player.depot().resource.size(), 1u);
    EXPECT_TRUE(player.reported("event_once_upgrade"));

    player.wait(0.6s);
    EXPECT_FALSE(player.shows(ENGLISH::maxLevelReached));
    player.tap(button);
    EXPECT_TRUE(player.shows(ENGLISH::maxLevelReached)) << "a touch skips the bar's climb";
    EXPECT_EQ(player.textOf("piece/level"), "Lv. 20/20");
}

TEST(StrengthenScreen, APickedPieceIsNotItsOwnFodderAndIsRaisedInTheDepot)
{
    HangarGame player;
    player.profile().addEquipment({.id = 4, .level = 20});
    player.setDiamonds(5);
    player.open("body", "strengthen");
    // The depot's piece is first checked as fodder for the worn one. Picking it as the piece to
    // raise must take it off the fodder, or it would be used up for itself.
    player.press("fodder1");

    player.press("stand");
    player.press("row2");
    EXPECT_FALSE(player.canPress("fodder1"));
    EXPECT_EQ(player.textOf("piece/effect"), "Shoot enemy increase\n from 3% to 15%");
    // Five diamonds do not cover the price, so the free offer comes up. Taking it raises the
    // picked piece, charges nothing and reports no event.
    player.press("oneKey");
    player.press(ENGLISH::strengthenNow);

    EXPECT_EQ(player.depot().equipment.begin()->second.level, 40);
    EXPECT_EQ(player.worn().level, 1);
    EXPECT_EQ(player.diamonds(), 5);
    EXPECT_FALSE(player.reported("event_once_upgrade"));
}

TEST(StrengthenScreen, WhatIsSoldFromUnderItIsNoLongerUsed)
{
    HangarGame player;
    player.profile().addEquipment({.id = 4, .level = 20});
    player.profile().addResource(gemOf2000);
    player.open("body", "strengthen");
    player.press("stand");
    player.press("row2");
    player.press("fodder1");

    // Empties the depot while the screen still has a piece and a gem chosen. After one tick it
    // must have gone back to the worn piece and dropped the gem, so "confirm" asks for resources.
    player.depot() = {};
    player.wait(1);
    player.press("confirm");

    EXPECT_EQ(player.textOf("piece/name"), "DawnStar");
    EXPECT_TRUE(player.shows(ENGLISH::chooseResources));
}

TEST(StrengthenScreen, TheNextBattleIsFlownWithTheImprovedFighter)
{
    StagedBattle player;
    player.profile().increaseDiamond(100000);
    player.game().app.enterPlaneScene();
    for (const char* control : {"armor", "strengthen", "oneKey"})
        player.press(control);

    // The fighter is built after the upgrade, as "begin" starts the level. The lone dummy stands
    // out of the line of fire.
    player.begin({{player.dummy(StagedBattle::outOfTheWay, 1)}});

    // For armor the figure that attackAt gives is the fighter's hp.
    EXPECT_EQ(player.fighter().maxHp(),
              player.game().tables().dataProp.getPlayerEquip(28)->attackAt(20));
}

} // namespace
} // namespace orbilune
