#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>

namespace orbilune {

/// Where a step of `velocity` from `position` ends. A step that would leave `area` ends on its
/// edge, and reverses the velocity across that edge.
inline engine::Vec2 bounceWithin(const engine::Rect& area, engine::Vec2 position,
                                 engine::Vec2& velocity)
{
    const engine::Vec2 wanted = position + velocity;
    const engine::Vec2 reached{std::clamp(wanted.x, area.left(), area.right()),
                               std::clamp(wanted.y, area.bottom(), area.top())};
    if (reached.x != wanted.x)
        velocity.x = -velocity.x;
    if (reached.y != wanted.y)
        velocity.y = -velocity.y;
    return reached;
}

} // namespace orbilune
