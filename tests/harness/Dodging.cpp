#include "harness/Dodging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace orbilune {

using namespace engine;

namespace {

constexpr double horizon = 70;
constexpr double never = std::numeric_limits<double>::infinity();

/// Passing a threat within `margin` costs this much when it happens at once, and less later on.
/// Costs are in units of distance from the goal.
struct Berth {
    double margin;
    double cost;
};

/// Widest first. The wide ones allow for what weaves, turns or speeds up.
constexpr std::array<Berth, 3> berths{{{30, 120}, {12, 900}, {2, 12000}}};

constexpr std::size_t headings = 12;
constexpr std::array hops{14.0, 32.0, 60.0, 100.0, 160.0, 250.0};

/// Near an edge there is nowhere left to dodge to.
constexpr double edgeZone = 70;
constexpr double edgeCost = 2;

/// The ways that the courses head, worked out once, for a search makes them every few ticks.
const std::array<Vec2, headings>& ways()
{
    static const std::array<Vec2, headings> ways = [] {
        std::array<Vec2, headings> each;
        for (std::size_t i = 0; i < headings; ++i)
            each[i] = direction(360.0 * static_cast<double>(i) / headings);
        return each;
    }();
    return ways;
}

/// Straight to `end` at full speed, then staying there.
struct Course {
    Vec2 end;
    double cost; ///< Before any threat is counted.
};

/// How the fighter gets to the end of a course. Most courses are never looked at further than
/// their cost, so this is worked out only for those that are.
struct Flight {
    Vec2 velocity;
    double arrival;
};

Course plot(Vec2 to, Vec2 goal, const Rect& area)
{
    const Vec2 end{std::clamp(to.x, area.left(), area.right()),
                   std::clamp(to.y, area.bottom(), area.top())};
    const double toEdge =
        std::min({end.x - area.left(), area.right() - end.x, end.y - area.bottom()});
    return {end, length(end - goal) + edgeCost * std::max(edgeZone - toEdge, 0.0)};
}

Flight flightTo(Vec2 from, Vec2 end)
{
    const double arrival = std::max(length(end - from) / thumbSpeed, 1.0);
    return {(end - from) / arrival, arrival};
}

/// Narrows the times from `first` to `last` to those at which offset + speed x time is in reach.
inline void narrow(double offset, double speed, double reach, double& first, double& last)
{
    if (std::abs(speed) < 1e-6) {
        if (std::abs(offset) > reach)
            first = never;
        return;
    }
    const double abreast = -offset / speed;
    const double span = reach / std::abs(speed);
    first = std::max(first, abreast - span);
    last = std::min(last, abreast + span);
}

/// When, between `first` and `last`, a point that moves from `start` first meets the threat.
inline double meeting(const Threat& threat, double margin, Vec2 start, Vec2 velocity, double first,
                      double last)
{
    first = std::max(first, threat.harmlessFor);
    narrow(threat.position.x - start.x, threat.velocity.x - velocity.x, threat.reach.x + margin,
           first, last);
    if (first > last)
        return never;
    narrow(threat.position.y - start.y, threat.velocity.y - velocity.y, threat.reach.y + margin,
           first, last);
    return first > last ? never : first;
}

/// Where a thing may be within the horizon, as the corners of a box.
struct Box {
    Vec2 low;
    Vec2 high;

    bool meets(const Box& other) const
    {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y &&
               other.low.y <= high.y;
    }
};

Box boxAround(Vec2 one, Vec2 other)
{
    return {{std::min(one.x, other.x), std::min(one.y, other.y)},
            {std::max(one.x, other.x), std::max(one.y, other.y)}};
}

/// A course keeps the fighter between its two ends, so a threat whose sweep misses that box
/// costs it nothing. The sweep is a unit wider than the widest berth, which is far more than
/// any rounding in `meeting` can make up.
Box sweepOf(const Threat& threat)
{
    const Vec2 grown = threat.reach + (berths[0].margin + 1);
    const Box sweep = boxAround(threat.position, threat.position + threat.velocity * horizon);
    return {sweep.low - grown, sweep.high + grown};
}

double danger(const Threat& threat, Vec2 from, Vec2 end, const Flight& flight)
{
    // A narrower berth is met only within the times that a wider one is, so once a part of the
    // course misses a berth, it misses the rest.
    double onTheWay = 0;
    double atTheEnd = 0;
    double cost = 0;
    for (const Berth& berth : berths) {
        if (onTheWay != never)
            onTheWay = meeting(threat, berth.margin, from, flight.velocity, 1,
                               std::min(flight.arrival, horizon));
        if (atTheEnd != never)
            atTheEnd = meeting(threat, berth.margin, end, {0, 0}, flight.arrival, horizon);
        if (onTheWay == never && atTheEnd == never)
            break;
        // Both count, so that a fighter that is too near already still wants to get away.
        for (const double time : {onTheWay, atTheEnd})
            cost += time == never ? 0 : berth.cost * 10 / (10 + time);
    }
    return cost;
}

} // namespace

Vec2 safestCourse(Vec2 from, Vec2 goal, const Rect& area, std::span<const Threat> threats)
{
    std::vector<Threat> near;
    std::vector<Box> sweeps;
    near.reserve(threats.size());
    sweeps.reserve(threats.size());
    for (const Threat& threat : threats) {
        if (meeting(threat, hops.back() + berths[0].margin, from, {0, 0}, 0, horizon) != never) {
            near.push_back(threat);
            sweeps.push_back(sweepOf(threat));
        }
    }

    std::array<Course, 2 + headings * hops.size()> courses;
    courses[0] = plot(goal, goal, area);
    courses[1] = plot(from, goal, area);
    for (std::size_t i = 0; i < headings; ++i) {
        const Vec2 way = ways()[i];
        for (std::size_t hop = 0; hop < hops.size(); ++hop)
            courses[2 + i * hops.size() + hop] = plot(from + way * hops[hop], goal, area);
    }
    // Taken cheapest first, and of two that cost the same, the one made first; most searches end
    // after a few, so they are drawn from a heap as they are needed.
    std::array<std::pair<double, std::uint8_t>, courses.size()> heap;
    for (std::uint8_t i = 0; i < heap.size(); ++i)
        heap[i] = {courses[i].cost, i};
    std::ranges::make_heap(heap, std::greater{});

    // With the best-placed courses first, most are given up after a threat or two, and once one
    // costs no more than the next course does before any threat, the search is over.
    Vec2 best = from;
    double lowest = never;
    for (auto left = heap.end(); left != heap.begin(); --left) {
        std::pop_heap(heap.begin(), left, std::greater{});
        const Course& course = courses[(left - 1)->second];
        if (course.cost >= lowest)
            break;
        const Box path = boxAround(from, course.end);
        std::optional<Flight> flight;
        double cost = course.cost;
        for (std::size_t i = 0; i < near.size() && cost < lowest; ++i) {
            if (!sweeps[i].meets(path))
                continue;
            if (!flight)
                flight = flightTo(from, course.end);
            cost += danger(near[i], from, course.end, *flight);
        }
        if (cost < lowest) {
            lowest = cost;
            best = course.end;
        }
    }
    return best;
}

} // namespace orbilune
