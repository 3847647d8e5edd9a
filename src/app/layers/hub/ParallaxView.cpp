/*
 * Turns one finger's drag into offsets for all planes, then lets them coast. Offset 0 shows a
 * plane's bottom, and scrolling up makes it negative. Counting a drag's ticks and coasting share
 * the node's one update, so starting either ends the other.
 */
#include "app/layers/hub/ParallaxView.h"

#include <algorithm>
#include <cmath>

namespace orbilune {

using namespace engine;

namespace {

constexpr int flickTicks = 40; ///< A drag that lasts this long does not coast.
constexpr double topSpeed = 60;
constexpr double friction = 0.2;

/// In units a tick.
double flingSpeed(double distance, int ticks)
{
    // A drag of 120 units in 10 ticks gives 12; 900 in 10 would give 90 and is cut to 60.
    if (ticks >= flickTicks || distance == 0)
        return 0;
    // Pressed and released within one tick: there is nothing to divide by, so it counts as the
    // fastest flick.
    if (ticks == 0)
        return std::copysign(topSpeed, distance);
    return std::clamp(distance / ticks, -topSpeed, topSpeed);
}

} // namespace

void ParallaxView::Plane::moveTo(double offset) const
{
    node.setPosition({0, std::clamp(offset, -travel, 0.0)});
}

ParallaxView::ParallaxView()
{
    setTouchesListener([this](TouchPhase phase, std::span<const Touch> touches) {
        for (const Touch& touch : touches)
            hear(phase, touch);
    });
}

void ParallaxView::addPlane(std::unique_ptr<Node> plane, double pace, double travel)
{
    planes_.push_back({addChild(std::move(plane)), pace, travel});
}

void ParallaxView::jumpTo(double height)
{
    for (const Plane& plane : planes_)
        plane.moveTo(-height * plane.pace);
}

void ParallaxView::hear(TouchPhase phase, const Touch& touch)
{
    // Further fingers are ignored during a drag. The lock bars only new drags; one already begun
    // goes on.
    if (phase == TouchPhase::began && !drag_ && !isLocked_) {
        grab(touch);
        return;
    }
    if (!drag_ || drag_->press.id != touch.id)
        return;

    const double distance = touch.location.y - drag_->press.location.y;
    if (phase == TouchPhase::moved) {
        // Measured from where the plane was grabbed, not from the last move, so clamping at an end
        // adds up no error.
        for (const Plane& plane : planes_)
            plane.moveTo(plane.grabbedAt + distance * plane.pace);
        return;
    }
    // Needs the drag's ticks, so the reset comes after. A cancelled touch does not coast.
    fling(phase == TouchPhase::ended ? flingSpeed(distance, drag_->ticks) : 0);
    drag_.reset();
}

void ParallaxView::grab(const Touch& touch)
{
    drag_ = Drag{touch};
    for (Plane& plane : planes_)
        plane.grabbedAt = plane.offset();
    setUpdate([this] { ++drag_->ticks; });
}

void ParallaxView::fling(double speed)
{
    setUpdate([this, speed]() mutable {
        // Stopping here keeps friction from reversing the motion. A speed of 12 lasts about 60
        // ticks and covers some 350 units at pace 1.
        if (std::abs(speed) <= friction) {
            clearUpdate();
            return;
        }
        speed -= std::copysign(friction, speed);
        for (const Plane& plane : planes_)
            plane.moveTo(plane.offset() + speed * plane.pace);
    });
}

} // namespace orbilune
