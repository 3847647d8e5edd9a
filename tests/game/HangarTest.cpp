/*
 * Walks the hangar by its control names and reads the labels, pop-ups and walkthrough pointer that
 * result. The profile is set up directly before the hangar is entered, so the screen is built from
 * known pieces and a known balance. The walkthrough tests also set two step keys in the store
 * first, then follow the pointer from control to control and check whether those steps are still
 * pending at the end.
 */
#include "app/layers/common/FiringDemo.h"
#include "app/layers/hangar/SlotDialog.h"
#include "config/Keys.h"
#include "config/Texts.h"
#include "game/HangarGame.h"

namespace orbilune {
namespace {

using namespace engine;

// Looks the demo up again on each call, so no reference is carried across a change of piece. The
// cast to a reference throws if the bay's first child is something else.
const FiringDemo& demoOf(HangarGame& player)
{
    return dynamic_cast<FiringDemo&>(*player.content().findByName("bay")->children().at(0));
}

// The step keys must be set before the hangar is entered, and the half second lets the screen
// settle before a test looks for the pointer.
void startWalkthrough(HangarGame& player)
{
    player.game().store.setInt(GAME_KEY::USE_EQUIMENT, 1);
    player.game().store.setInt(GAME_KEY::CONSOLIDATE_PROGRESS, 1);
    player.game().app.enterPlaneScene();
    player.wait(0.5s);
}

TEST(Hangar, TilesAndTabsDescribeTheWornPieces)
{
    HangarGame player;
    player.wear(2, 40);
    player.game().app.enterPlaneScene(Slot::weapon);

    EXPECT_EQ(player.textOf("body/level"), "Fighters Lv. 40/40");
    EXPECT_EQ(player.textOf("body/stat"), "ATK 639/s");
    EXPECT_EQ(player.textOf("armor/stat"), "HP 1600");
    EXPECT_EQ(player.textOf("combatPower"), "4399");
    EXPECT_FALSE(player.canPress("close"));

    player.press("body");
    EXPECT_TRUE(player.shows("AuroraStar"));
    player.press("armorTab");
    EXPECT_FALSE(player.shows("AuroraStar"));
    EXPECT_TRUE(player.shows("Life"));

    // Strengthening starts from the tab that is showing, so it takes the armor and not the body
    // that was pressed first. The 1600 matches the armor tile above.
    player.press("strengthen");
    EXPECT_EQ(player.textOf("piece/family"), GAME_TEXT::HUJIA);
    EXPECT_EQ(player.textOf("piece/stat"), "1600");
    EXPECT_FALSE(player.canPress("close"));
}

TEST(Hangar, TheSlotPopUpOpensLikeEveryDialog)
{
    HangarGame player;
    player.game().app.enterPlaneScene();
    player.wait(0.5s);
    player.tap(player.content().findByName("body")->worldBox().center());
    Node* panel = nullptr;
    // The pop-up is a direct child of the scene, not of the hangar's content, so it is searched
    // for there. If there is none, panel stays null and the assertion stops the test before it is
    // used.
    for (Node* child : player.game().scene().children()) {
        if (dynamic_cast<SlotDialog*>(child))
            panel = child->findByName("panel");
    }
    ASSERT_TRUE(panel);

    // A little too big, then its size.
    player.wait(0.15s);
    EXPECT_GT(panel->scale().x, 1.05);
    player.wait(0.1s);
    EXPECT_DOUBLE_EQ(panel->scale().x, 1);
}

TEST(Hangar, ASwapShowsAtOnceAndTheDemoCarriesOn)
{
    HangarGame player;
    player.profile().addEquipment({.id = 4, .level = 20});
    player.open("body", "change");
    // Waiting for level 3 gives the demo some progress to lose: one that started over with the
    // swap would no longer be at this level.
    player.waitUntil("fire level 3", [&] { return demoOf(player).cycle().level == 3; });

    player.press("Equip");

    EXPECT_EQ(player.textOf("body/stat"), "ATK 404/s");
    EXPECT_EQ(demoOf(player).cycle().level, 3);
}

TEST(Hangar, WhatAScreenHasOpenedClosesWithIt)
{
    HangarGame player;
    player.open("body", "strengthen");
    // Counted with the strengthening screen already open, so a later surplus can only come from
    // something laid over it.
    const std::size_t usualChildren = player.game().scene().children().size();

    // The picker, and the offer to a player who is short of diamonds. A slot's details are the one
    // thing that stays when the hangar goes.
    for (const auto& taps : {std::vector{"stand"}, {"body", "strengthen", "oneKey"}}) {
        for (const char* control : taps)
            player.press(control);
        // Without this check the comparison after back() would also pass if the taps had opened
        // nothing.
        ASSERT_GT(player.game().scene().children().size(), usualChildren) << taps.back();
        player.back();
        player.wait(0.5s);
        EXPECT_EQ(player.game().scene().children().size(), usualChildren) << taps.back();
    }
}

TEST(Hangar, TheWalkthroughLeadsThroughASwapAndAStrengthening)
{
    HangarGame player;
    player.setDiamonds(1000);
    // The change dialog needs a spare body piece to offer. After the swap, the piece that was
    // taken off lies in the depot and serves as fodder1.
    player.profile().addEquipment({.id = 4, .level = 20});
    startWalkthrough(player);
    const auto follow = [&](std::string_view control) {
        // A failed ASSERT leaves only this lambda, so the test itself goes on with the next
        // control.
        ASSERT_TRUE(player.showsPointer()) << control;
        EXPECT_FALSE(player.canPress("back") || player.canPress("close")) << control;
        // The back key must do nothing here, or the control pressed next would no longer be on the
        // screen.
        player.back();
        player.press(control);
    };

    for (const char* control : {"body", "change", "Equip"})
        follow(control);
    EXPECT_FALSE(player.showsPointer());

    // The strengthening half begins only when the hangar is entered anew.
    player.game().app.enterPlaneScene();
    player.wait(0.5s);
    for (const char* control : {"body", "strengthen", "fodder1", "confirm"})
        follow(control);

    EXPECT_FALSE(player.showsPointer() || player.game().app.gIsGuiding);
    EXPECT_FALSE(player.game().isStepPending(GAME_KEY::CONSOLIDATE_PROGRESS));
    EXPECT_GT(player.worn().experience, 0);
}

TEST(Hangar, AStepWithNothingToPointAtStaysPending)
{
    // The first round has an empty depot. The second has fodder, but the worn piece already
    // carries a million experience. Neither shows a pointer, and both steps must stay pending for
    // a later visit.
    for (const bool hasFodder : {false, true}) {
        HangarGame player;
        if (hasFodder) {
            player.profile().addResource(16);
            player.wear(1, 20, 1e6);
        }
        startWalkthrough(player);

        for (const char* control : {"body", "strengthen", "back"}) {
            EXPECT_FALSE(player.showsPointer()) << control;
            player.press(control);
        }
        EXPECT_TRUE(player.game().isStepPending(GAME_KEY::USE_EQUIMENT));
        EXPECT_TRUE(player.game().isStepPending(GAME_KEY::CONSOLIDATE_PROGRESS));
    }
}

} // namespace
} // namespace orbilune
