#pragma once

#include <glm/ext/vector_double2.hpp>

#include <cmath>

namespace engine {

/// A point or an offset in design units. The origin is at the bottom left and y grows upwards.
using Vec2 = glm::dvec2;

struct Size {
    double width = 0;
    double height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Vec2 center, Size size)
    {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr double left() const { return x; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y; }
    constexpr double top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    /// Rectangles that only touch count as intersecting.
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }

    constexpr Rect grown(double margin) const
    {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    bool operator==(const Rect&) const = default;
};

/// What two rectangles share; of no width or no height when they are apart.
Rect intersection(const Rect& first, const Rect& second);

/// A distance from each edge of a rectangle.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// An affine map of the plane: where the two axes and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns the y axis to the unit vector `up`, then moves to `position`.
    static Transform placed(Vec2 position, Vec2 up, Vec2 scale)
    {
        return {Vec2{up.y, -up.x} * scale.x, up * scale.y, position};
    }

    /// This map with `point` as its origin.
    Transform shifted(Vec2 point) const { return {xAxis, yAxis, apply(point)}; }

    Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }

    /// The smallest upright rectangle that holds the mapped `rect`.
    Rect apply(const Rect& rect) const;

    /// Applies `inner` first, then this.
    Transform operator*(const Transform& inner) const
    {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }

    /// A map that flattens the plane has no inverse; the answer then sends every point far away.
    Transform inverse() const;
};

/// Inline, for it is taken thousands of times a tick.
inline double length(Vec2 offset)
{
    return std::sqrt(offset.x * offset.x + offset.y * offset.y);
}

/// The unit vector of a heading in degrees: 0 is up and headings grow clockwise.
Vec2 direction(double degrees);

/// The heading of `offset`, from -180 to 180 degrees.
double heading(Vec2 offset);

} // namespace engine
