#include "app/layers/common/FiringDemo.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr Seconds startDelay = 0.5s;
constexpr Seconds berserkTime = 5s;

} // namespace

FiringDemo::FiringDemo(std::unique_ptr<Craft> craft, DemoCycle cycle)
    : cycle_(cycle), bullets_(add<Flock<Bullet>>()), craft_(*craft)
{
    // Bullets end at the edges of a screen around the craft's own place. That screen is shifted as
    // a whole to bring the craft to the origin.
    Node& field = add();
    field.setPosition(-craft_.position());
    bullets_.setPosition(field.position());
    field.addChild(std::move(craft)).setLevel(cycle_.level);

    after(startDelay, [this] { setUpdate([this] { step(); }); });
}

void FiringDemo::restart()
{
    cycle_ = {.levelTime = cycle_.levelTime};
    craft_.setLevel(cycle_.level);
    isHeld_ = false;
}

void FiringDemo::step()
{
    if (isHeld_)
        return;

    advanceCycle();
    craft_.run();
    for (Laser* beam : craft_.laser())
        beam->update();
    craft_.fire(bullets_);
    for (Bullet& bullet : bullets_.members())
        bullet.run();
}

void FiringDemo::advanceCycle()
{
    cycle_.timeLeft -= tickLength;
    if (cycle_.timeLeft > timeTolerance)
        return;

    cycle_.level = cycle_.level % Craft::berserkLevel + 1;
    if (cycle_.level == Craft::berserkLevel) {
        cycle_.timeLeft = berserkTime;
        craft_.powerful();
    } else {
        cycle_.timeLeft = cycle_.levelTime;
        craft_.setLevel(cycle_.level);
        // A fire level ahead: a figure added as berserk starts would play a tick behind.
        if (cycle_.level == Craft::highestLevel)
            craft_.readBerserkFigure();
    }
}

} // namespace orbilune
