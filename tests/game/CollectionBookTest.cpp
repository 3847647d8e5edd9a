/*
 * Checks the collection book through the hub: claiming rewards, turning pages and covering the
 * screen beneath. A claim is followed from the button to the balance, the top bar and the saved
 * profile, and then through a restart that has to read it back.
 */
#include "game/TestGame.h"

namespace orbilune {
namespace {

using namespace engine;

TEST(CollectionBook, PaysARewardOnce)
{
    HubGame player;
    const int balance = player.profile().getDiamond();
    player.wait(1.5s); // Past the top bar's first save, which would hide a claim that is not saved.
    player.press("Book");
    EXPECT_FALSE(player.canPress("claim3"));

    // The place is looked up once and tapped twice, as a claimed button can no longer be found as
    // pressable. A second payment would show as balance + 2000.
    const Vec2 button = player.findControl("claim1").value().position;
    player.tap(button);
    player.tap(button);
    EXPECT_TRUE(player.shows("Collected 1000 diamonds"));
    EXPECT_EQ(player.profile().getDiamond(), balance + 1000);
    EXPECT_TRUE(player.shows(std::to_string(balance + 1000))) << "in the top bar";
    EXPECT_EQ(player.savedProfile().illustrations[0], CollectionState::rewardTaken);

    player.restart();
    player.enterHub();
    player.press("Book");
    EXPECT_TRUE(player.shows("Claimed"));
    EXPECT_FALSE(player.canPress("claim1"));
    // Claiming one reward leaves the others open, also after the restart.
    EXPECT_TRUE(player.canPress("claim10"));
}

TEST(CollectionBook, TurnsByArrowOrDragAndDescribesPiecesAtTheirBest)
{
    HubGame player({.visibleSize = {640, 1386}});
    // Owning piece 35 is what makes "claim35" available on the last page.
    player.profile().addEquipment({.id = 35});
    player.press("Book");
    EXPECT_FALSE(player.canPress("previousPage"));

    player.press("nextPage");
    EXPECT_TRUE(player.canPress("previousPage"));
    player.touch(TouchPhase::began, {560, 700});
    for (const double x : {500, 100})
        player.touch(TouchPhase::moved, {x, 700});
    // One tick with the finger still down: the neighbouring page has to have its content while it
    // is being dragged into view.
    player.wait(1);
    EXPECT_TRUE(player.shows("Nightwing")) << "the page is filled before the finger lets go";
    player.touch(TouchPhase::ended, {100, 700});
    player.wait(1s);
    EXPECT_FALSE(player.canPress("nextPage"));
    EXPECT_TRUE(player.canPress("claim35"));

    // Only piece 35 was added above, yet this one is described at level 100 of 100.
    player.press("item39");
    EXPECT_TRUE(player.shows("Lv. 100/100"));
    EXPECT_TRUE(player.shows("2159/s"));
}

TEST(CollectionBook, ClosingShowsTheScreenBeneathAgain)
{
    HubGame player;
    // The node is kept across opening and closing, so both checks look at the same content.
    const Node* content = player.game().scene().childByTag(hub::contentTag);
    ASSERT_TRUE(content);
    player.press("Book");
    EXPECT_FALSE(content->isVisible());
    player.press("closeBook");
    EXPECT_TRUE(content->isVisible());
    EXPECT_FALSE(player.canPress("claim1"));
}

} // namespace
} // namespace orbilune
