#include "app/layers/common/Toast.h"
#include "config/Keys.h"
#include "engine/core/SetupError.h"
#include "game/TestGame.h"
#include "startup/Startup.h"
#include "support/RecordingLog.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace orbilune;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Startup, OnlyANewerUpdateComesBeforeTheShippedFiles)
{
    const testing_support::TempFolder folder;
    const auto entry = folder.path() / "src/games";
    const auto writable = folder.path() / "save";
    folder.write("src/games/res/a.txt", "shipped");
    folder.write("save/res/a.txt", "updated");

    for (auto [version, contents] :
         {std::pair{"9", "updated"}, {"8", "shipped"}, {"new", "shipped"}}) {
        folder.write("save/update-version", version);
        testing_support::RecordingLog log;
        const Files files = openFiles(entry, writable, 8, log);
        EXPECT_EQ(files.read("res/a.txt"), contents) << version;
        EXPECT_EQ(log.infos.size(), files.searchPaths().size());
    }
}

TEST(Startup, NamesTheFolderThatItLacks)
{
    const testing_support::TempFolder folder;
    testing_support::RecordingLog log;
    const auto open = [&] { openFiles(folder.path(), folder.path() / "res/file/save", 8, log); };

    EXPECT_THAT(open, ThrowsMessage<SetupError>(HasSubstr("/res is missing")));
    folder.write("res/file", "");
    EXPECT_THAT(open, ThrowsMessage<SetupError>(HasSubstr("file/save cannot be created")));
}

TEST(Host, IsReachedOnlyOnAndroid)
{
    for (const Platform platform : {Platform::android, Platform::iphone, Platform::desktop}) {
        const bool android = platform == Platform::android;
        TestGame player({.platform = platform});
        MyApp& app = player.game().app;
        app.sendString("exit");

        EXPECT_EQ(player.host.strings.size(), android ? 1U : 0U);
        EXPECT_EQ(app.getVersion(), android ? 12 : 8);
        EXPECT_EQ(app.isConnect(), !android);
        EXPECT_EQ(app.getDeviveId(), android ? "recording-host" : "test");
    }
}

TEST(AudioSwitches, HoldAcrossLaunchesAndNeverRestartATrack)
{
    TestGame player;
    player.game().audio.muteBGMusic();
    player.game().audio.muteEffect();
    EXPECT_EQ(player.audio.musicVolume, 0);
    player.audio.music.clear();

    player.restart();
    AudioUtil& audio = player.game().audio;
    audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
    EXPECT_THAT(player.audio.music, ElementsAre());
    EXPECT_THAT(player.audio.effects, ElementsAre());

    audio.openBGMusic();
    audio.playBGMusic(GAME_SOUND::MENU_BG);
    audio.playBGMusic(GAME_SOUND::MENU_BG);
    EXPECT_THAT(player.audio.music, ElementsAre("res/media/menubg.mp3"));
    EXPECT_EQ(player.audio.musicVolume, 1);
}

TEST(Toast, StaysThenFadesForASecond)
{
    TestGame player;
    Toast::show(player.game(), "Done");
    player.wait(2.45s);
    EXPECT_TRUE(player.shows("Done"));
    player.wait(0.05s);
    EXPECT_FALSE(player.shows("Done"));
}
