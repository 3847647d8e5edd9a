#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace engine {

/// Ties a box to the edges of its parent. On each axis, one edge fixes its place, both edges
/// stretch it, and with neither it is centred.
struct Placement {
    std::optional<double> left;
    std::optional<double> right;
    std::optional<double> top;
    std::optional<double> bottom;
    Vec2 offset{0, 0}; ///< Added to the place that the edges give.

    /// Where a box of size `own` goes in a parent of size `parent`.
    Rect resolve(Size own, Size parent) const;
};

} // namespace engine
