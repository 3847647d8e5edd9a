/*
 * Runs a whole game on a throwaway save folder and drives it as a player would, through taps on
 * controls found by name or text. A tap goes through press, which waits for the control, looks up
 * its position and sends the touches there; enterHub builds on it. HubGame finishes the tutorial
 * before it leaves the splash, so the hub opens with those steps already done.
 */
#include "game/TestGame.h"

#include "config/Keys.h"
#include "support/ProfileRecord.h"

#include <algorithm>

namespace orbilune {

using namespace engine;

namespace {

HarnessOptions savingIn(const std::filesystem::path& folder, HarnessOptions options)
{
    options.saveDir = folder;
    return options;
}

void failOnError(Log::Level level, std::string_view line)
{
    EXPECT_NE(level, Log::Level::error) << line;
}

} // namespace

// TempFolder comes before Harness among the bases, so path() is ready here and the folder outlives
// the harness.
TestGame::TestGame(HarnessOptions options)
    : Harness(savingIn(path(), std::move(options)), failOnError)
{}

UserData TestGame::savedProfile() const
{
    // The second game runs on a copy, so nothing it saves reaches the folder of the running one.
    const TempFolder copy;
    std::filesystem::copy(saveDir(), copy.path(), std::filesystem::copy_options::recursive);
    Harness survivor({.saveDir = copy.path()}, failOnError);
    return recordOf(survivor.game().dataUser());
}

void TestGame::skipTutorial()
{
    using namespace GAME_KEY;
    game().store.setInt(BUY_GIFT_TIME, 2);
    for (const auto step : {FIGHTING_GUIDE, LOTTERY_PROGRESS, USE_EQUIMENT, CONSOLIDATE_PROGRESS,
                            PROTECT_TIP, BOMB_TIP, BAO_ZOU_TIP})
        game().finishStep(step);
}

void TestGame::enterHub()
{
    press("start");
    waitForScene("hub");
    wait(0.5s);
}

std::optional<Control> TestGame::findControl(std::string_view control) const
{
    const std::vector<Control> controls = look().controls;
    // Names are searched through all controls before texts are; the reverse walk makes the last
    // match win.
    for (const auto field : {&Control::name, &Control::text}) {
        const auto found = std::ranges::find(controls.rbegin(), controls.rend(), control, field);
        if (found != controls.rend())
            return *found;
    }
    return std::nullopt;
}

void TestGame::press(std::string_view control)
{
    // No tick comes between down and up: a control on an opening dialog would move from under them.
    waitUntil(control, [&] { return canPress(control); });
    const Vec2 point = findControl(control)->position;
    touch(TouchPhase::began, point);
    touch(TouchPhase::ended, point);
    wait(0.5s);
}

bool TestGame::shows(std::string_view text) const
{
    return std::ranges::any_of(look().texts, [&](const std::string& shown) {
        return shown.find(text) != std::string::npos;
    });
}

HubGame::HubGame(HarnessOptions options) : TestGame(std::move(options))
{
    skipTutorial();
    enterHub();
}

} // namespace orbilune
