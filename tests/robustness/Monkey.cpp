/*
 * Drives the game with random input and can tap its way back to the hub. play alternates moves and
 * pauses, except that a running battle is mostly flown or waited out, while findWayHome uses
 * single taps until isHome holds. Both pass time through Monkey::wait, which counts ticks, draws
 * some frames and runs the callback, so an exception from the callback cuts short whatever move is
 * under way. The choices come from one random source, so adding or reordering a draw changes
 * everything a seed does afterwards.
 */
#include "robustness/Monkey.h"

#include "app/layers/battle/MainLayer.h"
#include "app/layers/hub/IndexLayer.h"
#include "harness/Autopilot.h"
#include "robustness/Seeds.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <algorithm>

namespace orbilune {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int ticksBetweenFrames = 29;

enum Finger { firstFinger, secondFinger, restingFinger };

bool leadsBack(const Control& control)
{
    return control.name == "back" || control.name.starts_with("close") || control.text == "Back";
}

} // namespace

void Monkey::play(int ticks)
{
    // A move or pause may take no ticks at all and the last one may overshoot, so the loop goes by
    // the tick count and not by the number of moves.
    for (const int end = ticks_ + ticks; ticks_ < end;) {
        // Left to itself it would leave every battle long before the end.
        if (isFighting() && random_.chance(0.75)) {
            const int stretch = random_.integer(60, 600);
            random_.chance(0.3) ? fly(stretch) : wait(stretch);
            continue;
        }
        makeMove();
        wait(pick(random_, {0, 1, 3, 8, 16, 16, 25}));
    }
}

void Monkey::makeMove()
{
    using Move = void (Monkey::*)();
    // The shares must add up to 100, or the highest draws would make no move.
    constexpr std::pair<Move, int> percents[]{
        {&Monkey::tapControl, 55},     {&Monkey::tapAnywhere, 8}, {&Monkey::doubleTap, 9},
        {&Monkey::useTwoFingers, 9},   {&Monkey::drag, 7},        {&Monkey::pressBack, 4},
        {&Monkey::holdWhileMoving, 4}, {&Monkey::jumpClock, 2},   {&Monkey::dawdle, 2}};

    int draw = random_.integer(0, 99);
    for (const auto& [move, percent] : percents) {
        // A draw of 60 becomes 5 after tapControl's 55, then -3 after tapAnywhere's 8, so
        // tapAnywhere is made.
        if ((draw -= percent) < 0)
            return (this->*move)();
    }
}

void Monkey::tapControl()
{
    tap(aim());
}

void Monkey::tapAnywhere()
{
    tap(anyPoint());
}

void Monkey::doubleTap()
{
    const Vec2 point = aim();
    tap(point);
    wait(random_.integer(0, 8));
    tap(point);
}

void Monkey::drag()
{
    const Vec2 from = random_.chance(0.5) ? aim() : anyPoint();
    const Vec2 to = anyPoint();
    const int steps = random_.integer(1, 20);
    harness_.touch(TouchPhase::began, from);
    for (int step = 1; step <= steps; ++step) {
        // The factor 1.0 keeps the division from being done in integers. With 4 steps the finger
        // passes a quarter, half and three quarters of the way and ends exactly on the target.
        harness_.touch(TouchPhase::moved, from + (to - from) * (1.0 * step / steps));
        wait(1);
    }
    harness_.touch(random_.chance(0.1) ? TouchPhase::cancelled : TouchPhase::ended, to);
}

void Monkey::useTwoFingers()
{
    // Both fingers go down in one event but come up in separate ones, possibly within the same
    // tick. Their ids tell the game which one was lifted.
    const std::vector<Touch> fingers{{firstFinger, aim()}, {secondFinger, aim()}};
    harness_.game().handle(TouchEvent{TouchPhase::began, fingers});
    for (const Touch& finger : fingers) {
        wait(pick(random_, {0, 0, 2, 20}));
        harness_.touch(TouchPhase::ended, finger.location, finger.id);
    }
}

/// The finger comes up on whatever the other moves have made of the screen.
void Monkey::holdWhileMoving()
{
    const Vec2 point = aim();
    harness_.touch(TouchPhase::began, point, restingFinger);
    for (int moves = random_.integer(1, 3); moves > 0; --moves) {
        // This may choose holdWhileMoving again. At 4 percent a move and three moves at most, the
        // nesting soon dies out.
        makeMove();
        wait(random_.integer(0, 20));
    }
    harness_.touch(TouchPhase::ended, point, restingFinger);
}

void Monkey::pressBack()
{
    harness_.back();
}

void Monkey::jumpClock()
{
    using std::chrono::seconds;
    const seconds span = pick<seconds>(random_, {90s, 1h, 24h, 24h * 400});
    // The factor can be negative, so the clock also goes backwards: one hour times -0.5 sets it
    // back 30 minutes. No ticks are counted for the jump.
    harness_.clock.jump(std::chrono::duration_cast<seconds>(span * random_.between(-1, 1.5)));
}

void Monkey::dawdle()
{
    wait(random_.integer(60, 420));
}

void Monkey::restart()
{
    // A power cut is played by copying the saves before closing and putting that copy back, so
    // nothing written during the close survives. fs::copy without the recursive option takes only
    // files lying directly in the folder.
    if (random_.chance(0.5)) {
        const testing_support::TempFolder disk;
        fs::copy(harness_.saveDir(), disk.path());
        harness_.close();
        fs::remove_all(harness_.saveDir());
        fs::copy(disk.path(), harness_.saveDir());
    }
    harness_.restart();
}

void Monkey::findWayHome(int mostTaps)
{
    // Home is checked before the limit, so the last allowed tap may still succeed, and a limit of
    // 30 throws only after 30 taps have failed.
    for (int taps = 0; !isHome(); ++taps) {
        const Look look = harness_.look();
        if (taps == mostTaps) {
            throw std::runtime_error(fmt::format("there is no way on from the {} scene with: {}",
                                                 look.scene, fmt::join(look.texts, " | ")));
        }
        // The first battle must reach its tip, or the tutorial leads back into it.
        if (isFighting())
            wait(2 * ticksPerSecond);

        // The exit is taken only 70 percent of the time, so that a control that leads nowhere
        // cannot hold the monkey in a loop.
        const auto exit = std::ranges::find_if(look.controls, leadsBack);
        if (exit != look.controls.end() && random_.chance(0.7))
            tap(exit->position);
        else
            tap(random_.chance(0.8) ? aim() : anyPoint());
        wait(ticksPerSecond / 3);
    }
}

bool Monkey::isHome()
{
    Game& game = harness_.game();
    // A missing content node gives a null cast and counts as not home. The three buttons are
    // looked for as well, since the layer can be there without offering them.
    if (game.app.gIsGuiding || !dynamic_cast<IndexLayer*>(game.scene().childByTag(hub::contentTag)))
        return false;
    const std::vector<Control> controls = harness_.look().controls;
    return std::ranges::all_of(std::array{"map", "hangar", "lottery"}, [&](const char* button) {
        return std::ranges::count(controls, button, &Control::name) > 0;
    });
}

bool Monkey::isFighting()
{
    const Game& game = harness_.game();
    // The order matters: the battlefield is asked for only once the battle scene is current and no
    // fade is running.
    if (game.scene().name() != "battle" || game.director.isFading())
        return false;
    const Battlefield& field = harness_.battle().field();
    return !field.isPaused && field.fighter.isInPlay();
}

void Monkey::fly(int ticks)
{
    Autopilot pilot(harness_);
    for (; ticks > 0 && isFighting(); --ticks) {
        pilot.act();
        wait(1);
    }
    // Reached when the ticks run out and also when the battle ends or pauses early, so the pilot's
    // touch is not carried into the next move.
    pilot.letGo();
}

Vec2 Monkey::anyPoint()
{
    const Size screen = harness_.game().display.size;
    return {random_.between(0, screen.width), random_.between(0, screen.height)};
}

Vec2 Monkey::aim()
{
    const std::vector<Control> controls = harness_.look().controls;
    if (controls.empty())
        return anyPoint();

    const auto tapsOn = [this](const Control& control) -> int& {
        // Controls with the same name and text share one count, and a new one starts at zero. The
        // count goes up when a control is chosen, even if a drag then starts there instead of a
        // tap.
        return taps_[control.name + control.text];
    };
    // The less tapped of two, the first on a tie.
    const Control first = pick(random_, controls);
    const Control second = pick(random_, controls);
    const Control chosen = tapsOn(second) < tapsOn(first) ? second : first;
    ++tapsOn(chosen);
    return chosen.position;
}

void Monkey::tap(Vec2 point)
{
    harness_.touch(TouchPhase::began, point);
    wait(random_.integer(0, 2));
    harness_.touch(TouchPhase::ended, point);
}

void Monkey::wait(int ticks)
{
    for (; ticks > 0; --ticks) {
        harness_.wait(1);
        // The count goes up before the callback runs, so the callback sees the tick just finished.
        if (++ticks_ % ticksBetweenFrames == 0)
            harness_.game().director.draw(frame_);
        afterTick_();
    }
}

} // namespace orbilune
