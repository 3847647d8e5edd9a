#include "harness/Dodging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

constexpr int headings = 12;
constexpr std::array hops{14.0, 32.0, 60.0, 100.0, 160.0, 250.0};

/// Near an edge there is nowhere left to dodge to.
constexpr double edgeZone = 70;
constexpr double edgeCost = 2;

/// Straight to `end` at full speed, then staying there.
struct Course {
    Vec2 end;
    Vec2 velocity;
    double arrival;
    double cost; ///< Before any threat is counted.
};

Course plot(Vec2 from, Vec2 to, Vec2 goal, const Rect& area)
{
    const Vec2 end{std::clamp(to.x, area.left(), area.right()),
                   std::clamp(to.y, area.bottom(), area.top())};
    const double arrival = std::max(length(end - from) / thumbSpeed, 1.0);
    const double toEdge =
        std::min({end.x - area.left(), area.right() - end.x, end.y - area.bottom()});
    return {end, (end - from) / arrival, arrival,
            length(end - goal) + edgeCost * std::max(edgeZone - toEdge, 0.0)};
}

/// Narrows the times from `first` to `last` to those at which offset + speed x time is in reach.
void narrow(double offset, double speed, double reach, double& first, double& last)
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
double meeting(const Threat& threat, double margin, Vec2 start, Vec2 velocity, double first,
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

double danger(const Threat& threat, Vec2 from, const Course& course)
{
    double cost = 0;
    for (const Berth& berth : berths) {
        const double onTheWay = meeting(threat, berth.margin, from, course.velocity, 1,
                                        std::min(course.arrival, horizon));
        const double atTheEnd =
            meeting(threat, berth.margin, course.end, {0, 0}, course.arrival, horizon);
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
    for (const Threat& threat : threats) {
        if (meeting(threat, hops.back() + berths[0].margin, from, {0, 0}, 0, horizon) != never)
            near.push_back(threat);
    }

    std::vector<Course> courses{plot(from, goal, goal, area), plot(from, from, goal, area)};
    for (int i = 0; i < headings; ++i) {
        const Vec2 way = direction(360.0 * i / headings);
        for (const double hop : hops)
            courses.push_back(plot(from, from + way * hop, goal, area));
    }
    std::ranges::stable_sort(courses, {}, &Course::cost);

    // With the best-placed courses first, most are given up after a threat or two.
    Vec2 best = from;
    double lowest = never;
    for (const Course& course : courses) {
        double cost = course.cost;
        for (auto threat = near.begin(); threat != near.end() && cost < lowest; ++threat)
            cost += danger(*threat, from, course);
        if (cost < lowest) {
            lowest = cost;
            best = course.end;
        }
    }
    return best;
}

} // namespace orbilune
