#pragma once

// The autopilot's sense of where it is safe to fly. Times are ticks.

#include "engine/core/Geometry.h"

#include <span>

namespace orbilune {

/// Something that the fighter's centre must keep out of, taken to fly straight on.
struct Threat {
    engine::Vec2 position;
    engine::Vec2 velocity;
    engine::Vec2 reach; ///< Half the width and height within which it hurts.
    double harmlessFor = 0;
};

/// A brisk thumb: across the screen in about a second.
inline constexpr double thumbSpeed = 11;

/// The place within `area`, as near to `goal` as is safe, for a fighter at `from` to make for.
engine::Vec2 safestCourse(engine::Vec2 from, engine::Vec2 goal, const engine::Rect& area,
                          std::span<const Threat> threats);

} // namespace orbilune
