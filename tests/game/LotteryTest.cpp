/*
 * Plays the lottery screen as a player would, and checks the balance, the prizes, the timing of
 * the animation and the walkthrough. A test first sets what the store should say: FIRST_LOTTERY
 * set to false takes away the free first draw, and LOTTERY_PROGRESS set to 1 makes the
 * walkthrough's step pending. Then openWith fixes the balance and enters the scene, and presses
 * and waits carry the draw on. Prizes are counted as the growth of the profile since the fixture
 * was built.
 */
#include "config/English.h"
#include "config/Keys.h"
#include "config/Texts.h"
#include "game/TestGame.h"

namespace orbilune {
namespace {

using namespace std::chrono_literals;

class Lottery : public testing::Test {
protected:
    // Adds the difference, which may be negative: with 500 in hand, openWith(0) adds -500.
    void openWith(int diamonds)
    {
        profile.increaseDiamond(diamonds - profile.getDiamond());
        player.game().app.enterLotteryScene();
        player.wait(1);
    }

    int prizesWon() const { return profile.getPropCount() - placesAtStart; }

    HubGame player{onAndroid};
    DataUser& profile = player.profile();
    // Members are initialised in the order of their declaration, so this has to stay below
    // profile, and profile below player.
    const int placesAtStart = profile.getPropCount();
};

TEST_F(Lottery, TheFirstDrawIsFreeAndFixedAndTheNextIsPaidFor)
{
    openWith(20000);
    EXPECT_TRUE(player.shows(ENGLISH::firstDrawFree));
    player.press("explore");
    EXPECT_FALSE(player.canPress("explore"));
    EXPECT_EQ(profile.getDiamond(), 20000);
    const EquipmentItem prize = *profile.getAllBody(false).at(0);
    // The uuid is copied from the prize itself, so that the other fields alone decide the
    // comparison.
    EXPECT_EQ(prize, (EquipmentItem{.uuid = prize.uuid, .id = 4, .level = 20, .attack = 180}));

    EXPECT_FALSE(player.shows("Glory"));
    player.wait(3s);
    EXPECT_TRUE(player.shows("Glory"));

    player.wait(4s);
    EXPECT_FALSE(player.shows(ENGLISH::firstDrawFree));
    player.press("explore");
    EXPECT_EQ(profile.getDiamond(), 0);
    EXPECT_FALSE(player.shows("20000"));
    EXPECT_EQ(player.host.events, std::vector<std::string>{"event_lottery1"});
    EXPECT_EQ(prizesWon(), 2);
    EXPECT_EQ(profile.getTask().task45, 2);
}

TEST_F(Lottery, TheDoorsStayOpenUntilTheNextDrawAndTheStarsComeWithThePrize)
{
    openWith(0);
    const engine::Node& scene = player.game().scene();
    const engine::Node& door = *scene.findByName("leftDoor");
    const double shutX = door.position().x;
    player.tap(player.findControl("explore").value().position);

    // The prize, stars and all, grows from nothing at 2.5 s.
    player.wait(2.6s);
    const engine::Node& prize = *scene.findByName("prize");
    const std::vector<engine::Node*> stars = scene.findByName("prize/quality")->children();
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_GT(prize.scale().x, 0);
    for (const engine::Node* star : stars) {
        EXPECT_EQ(star->opacity(), 255);
        EXPECT_EQ(star->scale(), (engine::Vec2{1, 1}));
    }

    player.wait(4.8s);
    // Compared by address, since a rebuilt scene would have a door of the same name. By now 2.6 +
    // 4.8 = 7.4 s have passed since the tap.
    EXPECT_TRUE(player.game().scene().findByName("leftDoor") == &door) << "not yet rebuilt";
    EXPECT_DOUBLE_EQ(door.position().x, shutX - 500);
}

TEST_F(Lottery, TheOfferDrawsForFreeAndLeavingKeepsThePrize)
{
    player.game().store.setBool(GAME_KEY::FIRST_LOTTERY, false);
    // One diamond short of the 20000 that a draw costs, so the first press brings the offer and no
    // prize.
    openWith(19999);
    player.press("explore");
    EXPECT_EQ(prizesWon(), 0);
    player.press(ENGLISH::exploreNow);
    // Leaves at once, without waiting for the prize to appear. It has to be in the profile all the
    // same.
    player.press("back");
    player.wait(8s);
    EXPECT_FALSE(player.canPress("explore"));
    EXPECT_EQ(profile.getDiamond(), 19999);
    EXPECT_EQ(prizesWon(), 1);
}

TEST_F(Lottery, TheBackKeyLeavesNeitherPointerNorOfferBehind)
{
    player.game().store.setBool(GAME_KEY::FIRST_LOTTERY, false);
    openWith(0);
    player.press("explore");
    player.back();
    player.wait(1s);
    EXPECT_FALSE(player.canPress(ENGLISH::exploreNow));

    player.game().store.setInt(GAME_KEY::LOTTERY_PROGRESS, 1);
    openWith(0);
    EXPECT_FALSE(player.canPress("back"));
    // The pending step keeps the back button from being pressed, so it is ended here before the
    // back key is tried.
    player.game().finishStep(GAME_KEY::LOTTERY_PROGRESS);
    player.back();
    player.wait(1s);
    EXPECT_TRUE(player.canPress("Tasks"));
    EXPECT_FALSE(player.game().app.gIsGuiding);
}

TEST_F(Lottery, TheWalkthroughHoldsThePlayerUntilItsTipLeadsToTheHangar)
{
    player.game().store.setInt(GAME_KEY::LOTTERY_PROGRESS, 1);
    // An empty balance is enough, because FIRST_LOTTERY is left as a new game has it and the draw
    // is free.
    openWith(0);
    player.press("explore");
    // The draw itself ends the step, which is why the back button can be pressed next.
    EXPECT_FALSE(player.game().isStepPending(GAME_KEY::LOTTERY_PROGRESS));
    player.press("back");

    player.wait(10s);
    EXPECT_TRUE(player.shows(GAME_GUIDE_TEXT::TEXT_8));
    player.tap({320, 480});
    player.wait(1s);
    EXPECT_FALSE(player.shows(GAME_GUIDE_TEXT::TEXT_8));
    EXPECT_TRUE(player.shows("HANGAR"));
}

} // namespace
} // namespace orbilune
