// Plays the game in a real window, and reports frame times and memory. See docs/performance.md.

#include "app/layers/common/GiftLayer.h"
#include "common/Veteran.h"
#include "engine/core/ErrorHook.h"
#include "engine/platform/LargeBlocks.h"
#include "startup/WindowSizeOption.h"
#include "tour/Process.h"
#include "tour/WindowedGame.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace engine;
using namespace orbilune;

namespace {

// Each menu stays open this long inside its leg, so a leg holds the cost of opening the screen and
// then two seconds of showing it.
constexpr Seconds stay = 2s;
constexpr Seconds skirmish = 10s;

// The defaults describe the shortest tour: with no option given, only the splash and the hub are
// measured.
struct Options {
    std::string size = "540x960";
    bool flatOut = false;
    bool menus = false;
    std::vector<int> levels;
    int rounds = 0;
    int depotPieces = 0;
};

// Expects the hub to be running and ends there with the overlays closed, because the depot visit
// that may follow presses a button of the hub.
void visitMenus(WindowedGame& player)
{
    MyApp& app = player.game().app;
    // Opening happens inside the measured function, so a slow first frame of the new screen counts
    // in its leg.
    const auto visit = [&](std::string_view name, const std::function<void()>& open) {
        player.measure(name, [&] {
            open();
            player.wait(stay);
        });
    };
    // The button's name also names the leg. The overlay is closed after the leg has ended, so
    // closing it is not in the figures.
    const auto visitOverlay = [&](std::string_view button, std::string_view closeButton) {
        visit(button, [&] { player.press(button); });
        player.press(closeButton);
    };

    visit("map", [&] { app.enterMapScene(); });
    visit("activities", [&] { app.enterMapScene({.isActivity = true}); });
    visit("hangar", [&] { app.enterPlaneScene(Slot::body); });
    visit("change equipment", [&] { app.enterEquipmentScene(Slot::body); });
    visit("strengthen", [&] { app.enterConsolidateScene(Slot::body); });
    visit("advance", [&] { app.enterUpgradeScene(Slot::body); });
    for (int model = 1; model <= 3; ++model)
        visit(fmt::format("showcase {}", model), [&] { app.enterPlaneShowScene(model); });
    visit("lottery", [&] { app.enterLotteryScene(); });
    // Must follow the lottery visit directly, as it presses a button on the screen that is already
    // open. The leg waits 6 s for the draw and then the usual 2 s, 8 s in total.
    visit("lottery draw", [&] {
        player.press("explore");
        player.wait(6s);
    });
    // The overlays below are opened by buttons of the hub, so the hub has to replace the lottery
    // first.
    visit("hub", [&] { app.enterIndexLayer(); });
    visitOverlay("Tasks", "closeTasks");
    visitOverlay("Shop", "closeShop");
    visitOverlay("Depot", "closeDepot");
    visitOverlay("Book", "closeBook");
    visitOverlay("Gift", "closeGift");
}

/// A long depot must open at once, and scroll as smoothly as a short one.
void visitDepot(WindowedGame& player, int pieces)
{
    // The ids run from 1 to equipmentCount and then start over: piece 0 gets id 1, piece
    // equipmentCount - 1 gets the last id, and the next piece gets 1 again. The pieces are added
    // before the leg begins, so adding them is not measured.
    for (int piece = 0; piece < pieces; ++piece)
        player.profile().addEquipment({.id = piece % equipmentCount + 1, .isFlush = true});
    player.measure(fmt::format("depot of {}", pieces), [&] {
        player.press("Depot");
        player.wait(stay);
    });
    // The 20 swipes go the same way, each 500 units from y 200 to y 700, so that the list keeps
    // moving on. The wait keeps the frames after the last swipe in the leg.
    player.measure("depot scrolled", [&] {
        for (int swipe = 0; swipe < 20; ++swipe)
            player.drag({320, 200}, {320, 700}, 15);
        player.wait(stay);
    });
    player.press("closeDepot");
}

// Waits for the scene first and for a usable Shop button second, since the scene can be running
// before its top bar takes presses. The callers run this inside a leg, so the waiting is measured
// too.
void awaitHub(WindowedGame& player)
{
    player.waitForScene("hub");
    player.waitUntil("the top bar", [&] { return player.canPress("Shop"); });
    player.wait(stay);
}

// Makes three legs: loading, the fight, and the way back to the hub. It returns only when the hub
// can be used, so another level can be started straight after it.
void playLevel(WindowedGame& player, int levelID)
{
    player.measure("loading", [&] {
        player.startLevel(levelID);
        player.waitForScene("battle");
    });
    // Lives outside the measured function because the outcome chooses the next step and the name
    // of the last leg.
    FightResult result;
    player.measure(fmt::format("level {}", levelID), [&] { result = player.fight(); });
    // A lost fight is followed by the event for a declined revive, sent before the wait for the
    // hub begins.
    if (!result.won)
        player.game().events.send(MainLayerEvent{MainLayerEvent::Type::dead});
    player.measure(result.won ? "victory" : "defeat", [&] { awaitHub(player); });
}

/// Each round is the start of another level, so that the scenery and the boss keep changing.
void playRounds(WindowedGame& player, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        // Multiplication and remainder bind equally from the left, so this is (round % 5) * 10.
        // Rounds 0 to 4 play lastLevel minus 0, 10, 20, 30 and 40, and round 5 is back at
        // lastLevel. The ids stay positive only while lastLevel is above 40.
        const int levelID = lastLevel - round % 5 * 10;
        player.measure(fmt::format("round {}, level {}", round + 1, levelID), [&] {
            player.startLevel(levelID);
            player.waitForScene("battle");
            player.wait(skirmish);
            // The battle is left in the middle after ten seconds, so a round costs the same time
            // whether or not the level could be won.
            player.game().app.enterIndexScene(BattleAbandoned{});
            awaitHub(player);
        });
    }
}

void tour(const Options& options)
{
    // The player keeps a reference to the window. Locals are destroyed in reverse order, so the
    // window has to be declared first to outlive it.
    Window window(gameWindow(options.size));
    returnLargeBlocksToTheSystem();
    WindowedGame player(window, options.flatOut ? Pace::flatOut : Pace::realTime);
    // The constructor has just shown the first frame, so this must stay directly behind it to
    // report that moment.
    fmt::print("first frame after {:.2f} s, {:.0f} MB resident\n", process::age().count(),
               process::residentMegabytes());

    WindowedGame::printHeadings();
    player.measure("splash", [&] {
        player.waitUntil("the prompt", [&] { return player.canPress("start"); });
    });
    // These two calls stand between two legs, so their time is in neither the splash nor the hub
    // figures.
    player.skipTutorial();
    advanceTo(player, lastLevel);
    player.measure("hub", [&] {
        player.enterHub();
        player.wait(stay);
    });

    // The parts run in this fixed order, whatever the order on the command line. Each begins in
    // the hub and leaves the player there for the next.
    if (options.menus)
        visitMenus(player);
    // Without this check a count of 0 would still open and scroll the depot, whereas playRounds
    // does nothing for 0.
    if (options.depotPieces > 0)
        visitDepot(player, options.depotPieces);
    for (const int levelID : options.levels)
        playLevel(player, levelID);
    playRounds(player, options.rounds);
}

} // namespace

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): the error hook takes them
{
    Options options;
    CLI::App command("Plays Orbilune in a window, and reports frame times and memory.");
    // The help text takes the default from the Options member, so the value is written in one
    // place.
    command.add_option("--size", options.size, "The window's size")->capture_default_str();
    command.add_flag("--flat-out", options.flatOut, "Never sleep between frames");
    command.add_flag("--menus", options.menus, "Visit every menu");
    // The option fills a vector, so it takes several numbers, and the levels are flown in the
    // order given.
    command.add_option("--level", options.levels, "Then let the autopilot fly these levels");
    command.add_option("--rounds", options.rounds, "Then go to battle and back this often");
    command.add_option("--depot", options.depotPieces,
                       "Then open a depot that holds this many more pieces, and scroll through it");
    // The macro returns from main with an exit code after a parse error or a request for help, so
    // no window is opened then.
    CLI11_PARSE(command, argc, argv);

    Log log;
    return runUnderErrorHook(log, [&] { tour(options); });
}
