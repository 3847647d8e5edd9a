/*
 * Tests enemy paths by stepping a trajectory from a start point and checking the recorded track:
 * patrols, speed changes, retreat and bouncing. The curved paths are checked by their control
 * points instead, without flying them.
 */
#include "app/sprites/Trajectory.h"

#include "game/sprites/Stage.h"

namespace orbilune {
namespace {

using namespace engine;

constexpr Size screen{640, 960};
// Left, top, right, bottom, with y pointing up.
constexpr RegionRow region{100, 900, 500, 700};

/// Where an enemy is at its start and after each frame, until it leaves.
std::vector<Vec2> fly(const EnemyRow& row, Vec2 start, std::size_t frames)
{
    Trajectory trajectory(row, start, region, screen);
    std::vector<Vec2> track{start};
    // Each step starts from the last point, so `track[n]` is the position after n frames. The
    // track is shorter than asked for if the enemy leaves.
    for (std::optional<Vec2> next;
         track.size() <= frames && (next = trajectory.step(track.back()));)
        track.push_back(*next);
    return track;
}

TEST(Trajectory, APatrolVisitsTheCentreOnceThenGoesRoundItsCorners)
{
    using enum TraceShape;
    // The number is an inset from the region: 10 turns the left edge 100 into 110 and the top 900
    // into 890. An inset of 150 exceeds half the height, so the patrol shrinks to a line at y 800,
    // where the apex is no longer a bend.
    const std::vector<std::pair<Trace, std::vector<Vec2>>> cases{
        {{rectangle, 10}, {{110, 890}, {490, 890}, {490, 710}, {110, 710}, {110, 890}}},
        {{triangleApexUp, 10}, {{300, 890}, {490, 710}, {110, 710}, {300, 890}}},
        {{triangleApexDown, 10}, {{110, 890}, {490, 890}, {300, 710}, {110, 890}}},
        {{triangleApexDown, 150}, {{250, 800}, {350, 800}, {250, 800}}},
    };

    for (const auto& [trace, corners] : cases) {
        const auto track = fly({.rate = 2, .trace = trace}, {300, 960}, 1000);
        std::vector<Vec2> turns;
        for (std::size_t i = 2; i < track.size(); ++i) {
            // The second difference is near zero on a straight stretch at steady speed, so a
            // larger one marks a bend at the middle point.
            if (length(track[i] - 2.0 * track[i - 1] + track[i - 2]) > 0.5)
                turns.push_back(track[i - 1]);
        }

        ASSERT_GT(turns.size(), corners.size());
        // Steps of 2 units need not land exactly on a corner, hence the tolerance of 3.
        EXPECT_LT(length(turns[0] - Vec2{300, 800}), 3);
        for (std::size_t i = 0; i < corners.size(); ++i)
            EXPECT_LT(length(turns[i + 1] - corners[i]), 3) << "corner " << i;
    }
}

TEST(Trajectory, SpeedGoesFromInitRateToRateInInitTime)
{
    const auto track = fly(
        {.rate = 0.25, .initRate = 0.5, .initTime = 600, .trace = {.angle = 180}}, {9, 960}, 700);
    // Frame n moves 0.5 - 0.25 * (n - 1) / 600, so frame 600 is still one step above the final
    // rate.
    for (auto [frame, speed] : {std::pair{1, 0.5},
                                {2, 0.5 - 0.25 / 600},
                                {600, 0.25 + 0.25 / 600},
                                {601, 0.25},
                                {700, 0.25}})
        EXPECT_NEAR(track[frame - 1].y - track[frame].y, speed, 1e-9) << frame;
}

TEST(Trajectory, ANegativeRateBacksOutTheWayItCame)
{
    const auto track =
        fly({.rate = -10, .initRate = 10, .initTime = 300, .trace = {.angle = 180}}, {9, 960}, 999);
    // The speed 10 - 20 * (n - 1) / 300 is zero on frame 151, and from then on the enemy climbs.
    EXPECT_TRUE(isAt(track[151], track[150]));
    EXPECT_NEAR(track.back().y, 960 + 205, 5);
}

TEST(Trajectory, ABouncerLandsOnItsRegionAndStaysInIt)
{
    const auto track = fly({.rate = 5, .trace = {TraceShape::bounce}}, {-200, 800}, 90);
    EXPECT_TRUE(isAt(track[1], {100, 800}));
    // Reaching the far edge takes 81 frames for 400 units at 5 a frame, and the way back 8 frames
    // for 35, so each stretch has one frame without headway.
    EXPECT_TRUE(isAt(track[82], {500, 800}));
    EXPECT_TRUE(isAt(track[90], {465, 800}));
}

TEST(Trajectory, EachCurvedPathHasItsOwnEnds)
{
    struct Case {
        int type;
        Vec2 start, firstControl, end;
    };

    // The types form mirrored pairs, 1 with 2 and 7 with 12 for instance. Each ends 300 units
    // beyond a side of the screen, at x 940 or -300.
    for (const auto& [type, start, firstControl, end] : {
             Case{1, {0, 960}, {320, 912}, {940, 240}},
             {2, {640, 960}, {320, 912}, {-300, 240}},
             {3, {640, 240}, {320, 528}, {-300, 960}},
             {4, {0, 240}, {320, 528}, {940, 960}},
             {5, {0, 960}, {160, 240}, {940, 240}},
             {6, {640, 960}, {480, 240}, {-300, 240}},
             {7, {640, 240}, {160, 480}, {-300, 1260}},
             {12, {0, 240}, {480, 480}, {940, 1260}},
         }) {
        const CurvedPath path = curvedPath(type, screen).value();
        EXPECT_TRUE(isAt(path.start, start)) << type;
        EXPECT_TRUE(isAt(path.segments.front().firstControl, firstControl)) << type;
        EXPECT_TRUE(isAt(path.segments.back().end, end)) << type;
    }
    EXPECT_FALSE(curvedPath(0, screen));
}

} // namespace
} // namespace orbilune
