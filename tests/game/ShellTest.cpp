/*
 * Tests what surrounds the play itself: the choice of resource folders at startup, calls to the
 * platform host, changes of the stage's content, the audio switches and the toast. The results are
 * mostly read from what the test's log, host, audio or witnesses have recorded. No state passes
 * from one test to the next, as each makes its own game or folder.
 */
#include "app/layers/common/Toast.h"
#include "config/Keys.h"
#include "engine/scene/Actions.h"
#include "game/TestGame.h"
#include "startup/Startup.h"
#include "support/RecordingLog.h"

#include <fmt/format.h>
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

    // The update wins if its number is above the shipped 8: 9 does, 8 is merely equal, and "new"
    // is no number, so the last two read the shipped file.
    for (auto [version, contents] :
         {std::pair{"9", "updated"}, {"8", "shipped"}, {"new", "shipped"}}) {
        folder.write("save/update-version", version);
        testing_support::RecordingLog log;
        const Files files = openFiles(entry, writable, 8, log);
        EXPECT_EQ(files.read("res/a.txt"), contents) << version;
        // One line is logged for each folder that is searched.
        EXPECT_EQ(log.infos.size(), files.searchPaths().size());
    }
}

TEST(Startup, NamesTheFolderThatItLacks)
{
    const testing_support::TempFolder folder;
    testing_support::RecordingLog log;
    const auto open = [&] { openFiles(folder.path(), folder.path() / "res/file/save", 8, log); };

    EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("/res is missing")));
    // With this file in place "res" exists, so the first check passes. But "res/file" is a plain
    // file, so no folder can be made below it and the second error is reached.
    folder.write("res/file", "");
    EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("file/save cannot be created")));
}

TEST(Host, IsReachedOnlyOnAndroid)
{
    for (const Platform platform : {Platform::android, Platform::iphone, Platform::desktop}) {
        const bool android = platform == Platform::android;
        TestGame player({.platform = platform});
        MyApp& app = player.game().app;
        app.sendString("exit");
        app.analyticsEvent("event_level_", 7);
        app.setAlarmNotif(90);

        // Off Android the calls return without reaching the host, and the questions below get
        // fixed answers: version 8, connected, and "test" as the device.
        EXPECT_EQ(player.host.strings.size(), android ? 1U : 0U);
        using Texts = std::vector<std::string>;
        EXPECT_EQ(player.host.events, android ? Texts{"event_level_7"} : Texts{});
        EXPECT_EQ(player.host.alarms, android ? std::vector{90} : std::vector<int>{});
        EXPECT_EQ(app.getVersion(), android ? 12 : 8);
        EXPECT_EQ(app.isConnect(), !android);
        EXPECT_EQ(app.getDeviveId(), android ? "recording-host" : "test");
        EXPECT_FALSE(player.game().director.hasEnded());
        // Ending the game does not depend on the host, so it works on all three platforms.
        app.toEnd();
        EXPECT_TRUE(player.game().director.hasEnded());
    }
}

/// Notes when it enters and leaves the stage, and holds a sheet while it lives.
class Witness : public Node {
public:
    // The notes are held by reference and must outlive the witness. The hold on the sheet is moved
    // in and goes when the witness is destroyed.
    Witness(std::vector<std::string>& notes, std::string name, SheetHold sheet)
        : notes_(notes), name_(std::move(name)), sheet_(std::move(sheet))
    {}

private:
    void onEnter() override { notes_.push_back(name_ + " enters"); }
    void onExit() override { notes_.push_back(name_ + " leaves"); }

    std::vector<std::string>& notes_;
    std::string name_;
    SheetHold sheet_;
};

TEST(Navigation, TheOldContentGoesBeforeTheNewIsBuiltButInATickAndOverlaysPileUp)
{
    constexpr std::string_view sheet = "res/animation/win_failed.plist";
    std::vector<std::string> notes; // Outlives the game, whose end the last witness sees.
    HubGame player;
    Game& game = player.game();
    MyApp& app = game.app;
    Node& scene = game.scene();
    const auto witness = [&](std::string name) {
        return [&, name] {
            // Noted before the new witness takes its own hold, so a sheet that is present here is
            // still held by the old content.
            notes.push_back(
                fmt::format("{} built, sheet {}", name, game.assets.frames.hasSheet(sheet)));
            return std::make_unique<Witness>(notes, name, game.assets.frames.hold(sheet));
        };
    };

    // The sheet that only the old content held is gone by the time the new is built.
    app.toLayer(witness("map"));
    // Called outside a tick, this destroys the map's witness, and its hold with it, before the
    // builder runs.
    app.toLayer(witness("lottery"));
    EXPECT_THAT(notes, ElementsAre("map built, sheet false", "map enters", "map leaves",
                                   "lottery built, sheet false", "lottery enters"));

    // In a tick the old is swept away only at the tick's end, so the new comes first.
    notes.clear();
    // The action runs inside the next tick. The lottery's witness is then still alive while the
    // shop is built, hence "sheet true" and its leaving as the last note.
    scene.runAction(call([&] { app.toLayer(witness("shop")); }));
    player.wait(1);
    EXPECT_THAT(notes, ElementsAre("shop built, sheet true", "shop enters", "lottery leaves"));
    // The overlap must not outlast the tick: one child with the content's tag is left, not two.
    EXPECT_EQ(
        std::ranges::count_if(scene.children(),
                              [](const Node* child) { return child->tag() == hub::contentTag; }),
        1);

    const std::size_t before = scene.children().size();
    // Unlike new content, a screen opened this way replaces nothing: two calls add two children,
    // even for the same screen, and the content below them stays visible.
    app.enterDepotScene();
    app.enterDepotScene();
    EXPECT_EQ(scene.children().size(), before + 2);
    EXPECT_TRUE(scene.childByTag(hub::contentTag)->isVisible());
}

TEST(AudioSwitches, HoldAcrossLaunchesAndNeverRestartATrack)
{
    TestGame player;
    player.game().audio.muteBGMusic();
    player.game().audio.muteEffect();
    EXPECT_EQ(player.audio.musicVolume, 0);
    // Forgets what was played before the restart, so that the empty list below speaks for the new
    // launch.
    player.audio.music.clear();

    player.restart();
    AudioUtil& audio = player.game().audio;
    audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
    EXPECT_THAT(player.audio.music, ElementsAre());
    EXPECT_THAT(player.audio.effects, ElementsAre());

    // Once music is switched on again the track may start. The second request finds it playing, so
    // the list holds one start and not two.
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
    // Brackets the end of the toast: it is still there at 2.45 seconds and gone at 2.5.
    player.wait(2.45s);
    EXPECT_TRUE(player.shows("Done"));
    player.wait(0.05s);
    EXPECT_FALSE(player.shows("Done"));
}
