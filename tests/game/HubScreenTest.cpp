/*
 * Checks what the hub lets a player reach while something lies over it, using canPress as the sign
 * that a control is covered. Store keys decide what comes up, so the tests set them before
 * entering the hub. The Android tests also read the events and strings that the game sent to its
 * host.
 */
#include "config/Keys.h"
#include "config/Texts.h"
#include "game/TestGame.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace orbilune;
using testing::ElementsAre;

TEST(HubScreen, TheWalkthroughLeadsANewPlayerToTheMapAndNowhereElse)
{
    TestGame player(onAndroid);
    player.enterHub();
    EXPECT_TRUE(player.shows("Welcome"));
    player.tap({320, 480});
    player.back();
    EXPECT_FALSE(player.canPress("hangar"));
    EXPECT_FALSE(player.canPress("Shop"));

    player.press("map");
    EXPECT_FALSE(player.shows("COMBAT POWER"));
    EXPECT_THAT(player.host.events, ElementsAre("event_step0", "event_step1", "event_step2"));
    // The back key pressed above would have sent "exit" if the walkthrough had not held it.
    EXPECT_THAT(player.host.strings, ElementsAre());
}

TEST(HubScreen, TheGiftPackComesUpOnceALaunchAfterTheWalkthrough)
{
    TestGame player;
    // Tells that the gift is up by the lottery button being blocked. A pointer on the lottery
    // leaves that button free, so it does not count as the gift.
    const auto comesUpWith = [&](std::string_view key, int value) {
        player.game().store.setInt(key, value);
        player.game().app.enterIndexScene();
        player.wait(2s);
        return !player.canPress("lottery");
    };
    player.skipTutorial();
    player.enterHub();
    EXPECT_FALSE(comesUpWith(GAME_KEY::BUY_GIFT_TIME, 0)) << "on the first launch";

    // Set before the restart, so that the new launch already finds two gifts taken when it enters
    // the hub.
    player.game().store.setInt(GAME_KEY::BUY_GIFT_TIME, 2);
    player.restart();
    player.enterHub();
    EXPECT_TRUE(player.canPress("lottery")) << "taken twice";

    // No gift has come up since the restart, so this launch can still offer one. A pending lottery
    // step goes first, and the gift follows once that is cleared.
    player.game().store.setInt(GAME_KEY::BUY_GIFT_TIME, 1);
    EXPECT_FALSE(comesUpWith(GAME_KEY::LOTTERY_PROGRESS, 1));
    EXPECT_FALSE(player.canPress("map")) << "the pointer is on the lottery";
    EXPECT_TRUE(comesUpWith(GAME_KEY::LOTTERY_PROGRESS, 0));
    EXPECT_FALSE(comesUpWith(GAME_KEY::LOTTERY_PROGRESS, 0)) << "a second time";
}

TEST(HubScreen, OneSwitchTurnsMusicAndEffectsOffAndOn)
{
    HubGame player;
    // Both settings start switched on, so the first press has to turn them off.
    for (const bool on : {false, true}) {
        player.press("sound");
        EXPECT_EQ(player.game().store.getBool(GAME_KEY::IS_BGM), on);
        EXPECT_EQ(player.game().store.getBool(GAME_KEY::IS_SOUND), on);
    }
}

TEST(HubScreen, TheBackKeySavesAndAsksToExit)
{
    HubGame player(onAndroid);
    // Removed first, so that finding the file later proves the back key wrote it.
    std::filesystem::remove(player.saveDir() / "data5.dat");
    player.back();
    EXPECT_THAT(player.host.strings, ElementsAre("exit"));
    EXPECT_TRUE(std::filesystem::exists(player.saveDir() / "data5.dat"));
}
