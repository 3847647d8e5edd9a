/*
 * Turns the touches of one finger into moves of the fighter. The finger is taken when it lands and
 * kept until it lifts, and each of its moves shifts the fighter by the distance covered since the
 * last one.
 */
#include "app/layers/battle/TouchControl.h"

#include <algorithm>
#include <cmath>

namespace orbilune {

using namespace engine;

namespace {

/// A longer sideways move than this banks the fighter.
constexpr double bankingMove = 10;

} // namespace

Rect TouchControl::reach(Size screen)
{
    // Leaves a margin of a quarter of the fighter on each side: a screen 640 wide and a `w` of 100
    // give a centre from 25 to 615.
    return Rect::around(screen.center(),
                        {screen.width - Player::w / 2, screen.height - Player::h / 2});
}

void TouchControl::handle(TouchPhase phase, const Touch& touch)
{
    const bool isTracked = finger_ && finger_->id == touch.id;
    const bool canSteer = !field_.isPaused && field_.fighter.isInPlay();
    switch (phase) {
    case TouchPhase::began:
        if (canSteer && !finger_)
            finger_ = touch;
        break;
    case TouchPhase::moved:
        if (canSteer && isTracked) {
            steer(touch.location - finger_->location);
            finger_ = touch;
        }
        break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
        // Does not ask canSteer: a finger lifted during a pause must be forgotten too, or it would
        // keep every new touch from steering.
        if (isTracked)
            release();
        break;
    }
}

void TouchControl::steer(Vec2 offset)
{
    Player& fighter = field_.fighter;
    if (std::abs(offset.x) > bankingMove)
        fighter.move(offset.x > 0 ? 1 : -1);

    const Rect area = reach(field_.layer.size());
    const Vec2 wanted = fighter.position() + offset;
    fighter.setPosition({std::clamp(wanted.x, area.left(), area.right()),
                         std::clamp(wanted.y, area.bottom(), area.top())});
}

} // namespace orbilune
