/*
 * Presses Android's back key on many screens and checks who answers. A table names for each screen
 * how to get there and what the key must do; one loop plays each row in a fresh game and tells the
 * answers apart by what survives: the scene, the content or neither. A second test presses the key
 * again during the fade that the first press began.
 */
#include "app/layers/hub/IndexLayer.h"
#include "game/MapGame.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace orbilune;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// What the back key does on Android.
enum class Answer {
    exits,     ///< The profile is saved and the host is asked to end the app.
    freshHub,  ///< A new hub scene, and nothing beneath the screen hears the key.
    hubScreen, ///< The hub screen takes the content's place in the same scene.
    nothing,
};

// One row of the table. The opening steps run on a new game that stands on the hub screen.
struct Case {
    const char* screen;
    std::function<void(MapGame&)> open;
    Answer answer;
    const char* staysOpen = nullptr; ///< A control that the key leaves where it was.
};

// The content is found by its tag, and its type tells whether it is the hub's.
bool showsHubScreen(MapGame& player)
{
    return dynamic_cast<IndexLayer*>(player.game().scene().childByTag(hub::contentTag));
}

} // namespace

TEST(BackKey, OnlyTheScreenInSightAnswersIt)
{
    const auto pressing = [](std::string_view control) {
        // The name is kept as a view, which is sound because the table passes string literals.
        return [control](MapGame& player) { player.press(control); };
    };
    const auto onMap = [](MapGame& player) { player.openMap(); };
    const auto onLottery = [](MapGame& player) { player.game().app.enterLotteryScene(); };
    const auto onHangar = [](MapGame& player) { player.game().app.enterPlaneScene(); };
    // Joins two steps with half a second between them, so that the second finds its control on the
    // new screen.
    const auto then = [](auto first, auto second) {
        return [first, second](MapGame& player) {
            first(player);
            player.wait(0.5s);
            second(player);
        };
    };
    const auto back = [](MapGame& player) { player.back(); };

    const std::vector<Case> cases{
        {"the hub screen", [](MapGame&) {}, Answer::exits},
        {"the feedback panel over the hub screen", pressing("feedback"), Answer::exits},
        {"the collection book over the hub screen", pressing("Book"), Answer::nothing, "closeBook"},
        {"the collection book over the map", then(onMap, pressing("Book")), Answer::nothing,
         "closeBook"},
        {"the task list over the hub screen", pressing("Tasks"), Answer::freshHub},
        {"the shop over the hub screen", pressing("Shop"), Answer::freshHub},
        {"the gift pack over the hub screen", pressing("gift"), Answer::freshHub},
        {"the task list over the lottery", then(onLottery, pressing("Tasks")), Answer::freshHub},
        {"the shop over the hangar", then(onHangar, pressing("Shop")), Answer::freshHub},
        {"a briefing over the map", then(onMap, [](MapGame& player) { player.tapLevel(1); }),
         Answer::freshHub},
        {"a slot's details over the hangar", then(onHangar, pressing("body")), Answer::hubScreen,
         "strengthen"},
        {"a slot's details left over the hub screen", then(then(onHangar, pressing("body")), back),
         Answer::exits},
    };

    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.screen);
        MapGame player(onAndroid);
        shown.open(player);
        player.wait(0.5s);
        // Handles turn empty when their node is destroyed, so they can be asked after the scene is
        // gone.
        const Handle<Node> scene(player.game().scene());
        const Handle<Node> content(*scene->childByTag(hub::contentTag));

        player.back();
        if (shown.answer == Answer::freshHub) {
            // Checked at once, before the fade can replace anything: a content screen that had
            // heard the key too would already have left.
            EXPECT_TRUE(content && content->isOnStage()) << "heard beneath";
        }
        // Gives the fade time to finish and the old scene time to go.
        player.wait(1.5s);

        EXPECT_EQ(player.host.strings.size(), shown.answer == Answer::exits ? 1U : 0U);
        // The app has been asked to end, so there is no following screen to judge.
        if (shown.answer == Answer::exits)
            continue;
        // Only a fresh hub replaces the scene. Going back to the hub screen replaces just the
        // content, and with no answer both stay.
        EXPECT_EQ(!scene, shown.answer == Answer::freshHub) << "a new scene";
        EXPECT_EQ(!content, shown.answer != Answer::nothing) << "a new content screen";
        if (shown.answer != Answer::nothing) {
            EXPECT_TRUE(showsHubScreen(player));
        }
        if (shown.staysOpen) {
            EXPECT_TRUE(player.canPress(shown.staysOpen)) << shown.staysOpen;
        }
    }
}

TEST(BackKey, DuringAFadeItDoesNothing)
{
    MapGame player(onAndroid);
    player.press("gift");
    // The gift pack answers with a fresh hub, so this press starts a fade and the next one falls
    // into the middle of it.
    player.back();
    player.wait(0.2s);
    player.back();
    player.wait(1s);
    EXPECT_THAT(player.host.strings, IsEmpty());
    EXPECT_TRUE(showsHubScreen(player));

    // Once the fade is over the key works again, now for the hub screen.
    player.back();
    EXPECT_THAT(player.host.strings, ElementsAre("exit"));
}
