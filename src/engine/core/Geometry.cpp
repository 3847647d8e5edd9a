/*
 * Works out overlaps, mapped rectangles, inverse maps and headings for the shapes of the header.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

Rect intersection(const Rect& first, const Rect& second)
{
    const double left = std::max(first.left(), second.left());
    const double bottom = std::max(first.bottom(), second.bottom());
    // Spans of 0 to 10 and 15 to 20 would give a width of -5, which becomes 0.
    return {left, bottom, std::max(std::min(first.right(), second.right()) - left, 0.0),
            std::max(std::min(first.top(), second.top()) - bottom, 0.0)};
}

Rect Transform::apply(const Rect& rect) const
{
    // Absolute values add up the reach of both axes, so a turn or a mirroring cannot shrink the
    // box.
    const Vec2 extent = glm::abs(xAxis) * rect.width + glm::abs(yAxis) * rect.height;
    return Rect::around(apply(rect.center()), {extent.x, extent.y});
}

Transform Transform::inverse() const
{
    const double determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0)
        return {{0, 0}, {0, 0}, {1e30, 1e30}};

    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Uses the axes just inverted: doubling and moving by (10, 0) inverts to halving and moving by
    // (-5, 0).
    result.origin = -result.applyToOffset(origin);
    return result;
}

Vec2 direction(double degrees)
{
    const double radians = glm::radians(degrees);
    return {std::sin(radians), std::cos(radians)};
}

double heading(Vec2 offset)
{
    // x comes first because 0 is up: (1, 0) gives 90.
    return glm::degrees(std::atan2(offset.x, offset.y));
}

} // namespace engine
