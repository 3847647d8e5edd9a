/*
 * Follows the splash screen from its first frame to the hub and checks what it loads, saves, plays
 * and reports. The first test starts with an empty history, the second with the tutorial skipped
 * and a launch already counted. The third looks at the texture cache before any time has passed.
 */
#include "app/scenes/SplashScene.h"
#include "config/Keys.h"
#include "game/TestGame.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace orbilune;
using testing::ElementsAre;

TEST(Splash, IgnoresTapsUntilItHasLoadedAndThenLeadsToTheHub)
{
    TestGame player(onAndroid);
    player.tap({320, 480});
    // Two seconds would be enough to leave if the early tap had counted. The save file exists by
    // now, before the player has done anything.
    player.wait(2s);
    EXPECT_EQ(player.look().scene, "splash");
    EXPECT_TRUE(std::filesystem::exists(player.saveDir() / "data5.dat"));

    player.enterHub();
    EXPECT_THAT(player.host.events, ElementsAre("event_step0"));
    EXPECT_THAT(player.audio.music, ElementsAre("res/media/menubg.ogg"));
}

TEST(Splash, CountsEveryLaunchAndReportsTheFirstStepOnlyWhileItIsPending)
{
    TestGame player(onAndroid);
    player.skipTutorial();
    player.restart();
    player.enterHub();

    // One for the launch that the constructor makes and one for the restart.
    EXPECT_EQ(player.game().store.getInt(GAME_KEY::PLAY_GAME_TIME), 2);
    EXPECT_THAT(player.host.events, ElementsAre());
}

TEST(Splash, HasItsEarlyPicturesForTheFirstFrameAndReadsThePromptWhenItShows)
{
    constexpr std::string_view prompt = "res/bg/splashStart.png";
    TestGame player;
    // Read before the first wait, so these pictures must be loaded by the time the game is built,
    // while the prompt must not be.
    const TextureCache& textures = player.game().assets.textures;
    for (const std::string_view picture : SplashLayer::firstPictures)
        EXPECT_TRUE(textures.has(picture)) << picture;
    EXPECT_FALSE(textures.has(prompt));

    player.waitUntil("the prompt", [&] { return player.canPress("start"); });
    EXPECT_TRUE(textures.has(prompt));
}
