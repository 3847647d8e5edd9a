/*
 * Works out an enemy's next position frame by frame, and lays out the curves for those that follow
 * one. The constructor fixes the first heading and speed; `step` then tests for leaving, turns at
 * a waypoint, moves, and adjusts the speed for the next frame. The position is not stored, so the
 * caller passes the current one each time.
 */
#include "app/sprites/Trajectory.h"

#include "app/sprites/Bounce.h"

#include <cmath>

namespace orbilune {

using namespace engine;

namespace {

constexpr double leavingMargin = 200;
constexpr double pathOvershoot = 300;

std::vector<Vec2> waypointsOf(const Trace& trace, const Rect& region)
{
    const Vec2 center = region.center();
    const double left = region.left() + trace.distance;
    const double right = region.right() - trace.distance;
    // The limits keep a large distance from swapping top and bottom: in a region 200 high, a
    // distance of 150 puts both at the centre's height.
    const double top = std::max(region.top() - trace.distance, center.y);
    const double bottom = std::min(region.bottom() + trace.distance, center.y);

    switch (trace.shape) {
    case TraceShape::rectangle:
        return {center, {left, top}, {right, top}, {right, bottom}, {left, bottom}};
    case TraceShape::triangleApexUp:
        return {center, {center.x, top}, {right, bottom}, {left, bottom}};
    case TraceShape::triangleApexDown:
        return {center, {left, top}, {right, top}, {center.x, bottom}};
    default:
        return {};
    }
}

} // namespace

Trajectory::Trajectory(const EnemyRow& row, Vec2 spawnPoint, const RegionRow& region, Size screen)
    : shape_(row.trace.shape),
      region_{region.x1, region.y2, region.x2 - region.x1, region.y1 - region.y2},
      area_(Rect{0, 0, screen.width, screen.height}.grown(leavingMargin)),
      rate_(row.rate.value_or(0)),
      speed_(row.initRate.value_or(rate_)),
      waypoints_(waypointsOf(row.trace, region_))
{
    // An empty `initTime` compares as less than 0, so it is not dereferenced. From 2 to 5 in 30
    // frames the step is 0.1; without a time it stays 0 and `changeSpeed` goes to the full rate at
    // once.
    if (row.initTime > 0)
        speedStep_ = std::abs(rate_ - speed_) / *row.initTime;

    if (row.trace.staysInRegion())
        headFor(spawnPoint, region_.center());
    else
        direction_ = direction(row.trace.angle);
    velocity_ = direction_ * speed_;
}

std::optional<Vec2> Trajectory::step(Vec2 position)
{
    const bool canLeave = shape_ == TraceShape::straight || shape_ == TraceShape::path;
    if (canLeave && !area_.contains(position))
        return std::nullopt;
    if (shape_ == TraceShape::path)
        return position;

    if (!waypoints_.empty())
        turnAtWaypoint(position);
    const Vec2 next = shape_ == TraceShape::bounce ? bounceWithin(region_, position, velocity_)
                                                   : position + velocity_;
    // Comes after the move, so the new speed counts from the next frame.
    changeSpeed();
    return next;
}

void Trajectory::headFor(Vec2 from, Vec2 to)
{
    const double distance = length(to - from);
    // Two equal points have no direction, and dividing by 0 would spoil the position for good. A
    // patrol that spawns on the centre turns to its first corner in its first step.
    direction_ = distance > 0 ? (to - from) / distance : Vec2{0, 0};
}

void Trajectory::turnAtWaypoint(Vec2 position)
{
    // A step seldom lands exactly on the point, so about one frame's travel counts as arrival: at
    // speed 4, a distance of 4.9 is near enough.
    if (std::floor(length(waypoints_[waypoint_] - position)) > speed_)
        return;

    // Point 0 is only the way in. A rectangle goes on through 1, 2, 3, 4 and back to 1.
    if (++waypoint_ == waypoints_.size())
        waypoint_ = 1;
    headFor(position, waypoints_[waypoint_]);
    speed_ = rate_;
    velocity_ = direction_ * speed_;
}

void Trajectory::changeSpeed()
{
    if (speed_ == rate_)
        return;

    // The tolerance keeps rounding from adding a frame to the ramp.
    const double gap = rate_ - speed_;
    const bool arrives = speedStep_ == 0 || std::abs(gap) <= speedStep_ + 1e-9;
    // Arriving assigns `rate_` itself, so the exact comparison above ends the ramp.
    speed_ = arrives ? rate_ : speed_ + std::copysign(speedStep_, gap);
    velocity_ = direction_ * speed_;
}

std::optional<CurvedPath> curvedPath(int type, Size screen)
{
    if (type < 1)
        return std::nullopt;

    // Each path is written as it runs from left to right; its twin is its mirror image.
    const bool isMirrored = type == 2 || type == 3 || type == 6 || type == 7;
    // `beyond` is added before mirroring. On a screen 400 wide, type 1 ends at x 700 and type 2 at
    // -300.
    const auto at = [&](double across, double up, Vec2 beyond = {0, 0}) {
        const Vec2 point = Vec2{across * screen.width, up * screen.height} + beyond;
        return Vec2{isMirrored ? screen.width - point.x : point.x, point.y};
    };
    const Vec2 out{pathOvershoot, 0};

    if (type <= 2) { // A falling S.
        return CurvedPath{at(0, 1),
                          {{at(0.5, 0.95), at(0.75, 0.875), at(0.5, 0.75)},
                           {at(0.25, 0.625), at(0.5, 0.55), at(1, 0.25, out)}}};
    }
    if (type <= 4) { // A climbing S.
        return CurvedPath{at(0, 0.25),
                          {{at(0.5, 0.55), at(0.75, 0.625), at(0.5, 0.75)},
                           {at(0.25, 0.875), at(0.5, 0.95), at(1, 1, out)}}};
    }
    if (type <= 6) // A dive that levels out.
        return CurvedPath{at(0, 1), {{at(0.25, 0.25), at(0.5, 0.25), at(1, 0.25, out)}}};

    // A climb to the far corner.
    return CurvedPath{at(0, 0.25),
                      {{at(0.75, 0.5), at(0.75, 0.5), at(1, 1, {pathOvershoot, pathOvershoot})}}};
}

} // namespace orbilune
