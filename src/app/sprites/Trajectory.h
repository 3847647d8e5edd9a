#pragma once

#include "data/DataEnemy.h"
#include "engine/core/Geometry.h"

namespace orbilune {

/// How an enemy moves from frame to frame: on patrol, bouncing or straight ahead. One that follows
/// a `CurvedPath` is moved by that, and only watched for leaving.
class Trajectory {
public:
    /// `region` matters only to a trace that stays in one.
    Trajectory(const EnemyRow& row, engine::Vec2 spawnPoint, const RegionRow& region,
               engine::Size screen);

    /// Where an enemy at `position` is a frame later; nothing when it has left for good.
    std::optional<engine::Vec2> step(engine::Vec2 position);

private:
    void headFor(engine::Vec2 from, engine::Vec2 to);
    void turnAtWaypoint(engine::Vec2 position);
    void changeSpeed();

    TraceShape shape_;
    engine::Rect region_;
    engine::Rect area_;
    double rate_;
    double speed_;
    double speedStep_ = 0;
    engine::Vec2 direction_{0, 0};
    engine::Vec2 velocity_{0, 0};
    std::vector<engine::Vec2> waypoints_; ///< The region's centre, then the corners of the round.
    std::size_t waypoint_ = 0;
};

/// Cubic Bézier curves, end to end, that cross the screen and end well outside it.
struct CurvedPath {
    struct Segment {
        engine::Vec2 firstControl;
        engine::Vec2 secondControl;
        engine::Vec2 end;
    };

    engine::Vec2 start;
    std::vector<Segment> segments;
};

/// Nothing for a type below 1.
std::optional<CurvedPath> curvedPath(int type, engine::Size screen);

} // namespace orbilune
