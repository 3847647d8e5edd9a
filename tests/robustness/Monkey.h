#pragma once

#include "engine/gfx/DrawList.h"
#include "harness/Harness.h"

#include <map>

namespace orbilune {

/// A player with no manners. It goes only by what is on the screen, and the same draws make it do
/// the same things.
class Monkey {
public:
    /// `afterTick` may throw to end the game.
    Monkey(
        Harness& harness, engine::Random& random, std::function<void()> afterTick = [] {})
        : harness_(harness), random_(random), afterTick_(std::move(afterTick))
    {}

    /// Taps, drags, presses the back key and sets the clock until at least `ticks` have passed.
    void play(int ticks);

    /// Goes to the bare hub screen, through the rest of the tutorial if need be, by single taps
    /// alone. Throws when there seems to be no way.
    void findWayHome(int mostTaps = 3000);

    /// Closes the game, or cuts its power, and launches it again.
    void restart();

    /// Lets time pass, drawing a frame now and then.
    void wait(int ticks);

    int ticks() const { return ticks_; }

private:
    void makeMove();
    void tapControl();
    void tapAnywhere();
    void doubleTap();
    void drag();
    void useTwoFingers();
    void holdWhileMoving();
    void pressBack();
    void jumpClock();
    void dawdle();

    bool isFighting();
    void fly(int ticks);
    bool isHome();

    engine::Vec2 anyPoint();
    /// A control, for choice one that has been tapped less than others; any point when there is
    /// none.
    engine::Vec2 aim();
    void tap(engine::Vec2 point);

    Harness& harness_;
    engine::Random& random_;
    std::function<void()> afterTick_;
    std::map<std::string, int> taps_;
    engine::DrawList frame_;
    int ticks_ = 0;
};

} // namespace orbilune
