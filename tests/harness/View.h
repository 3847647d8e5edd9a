#pragma once

// What a pilot makes out on the screen at one look.

#include "harness/Dodging.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace orbilune {

/// An enemy that can be shot at.
struct Target {
    engine::Rect box;
    engine::Vec2 velocity;
};

/// Something that hurts, and what of it is to be seen.
struct Sight {
    engine::Rect box;
    Threat threat;
};

/// An enemy bullet, which is the only thing whose heading can be misjudged.
struct SeenBullet {
    /// Where the same bullet is among the bullets of the view of the look before, if it was there.
    std::optional<std::size_t> before;
    Threat threat;
};

struct View {
    engine::Vec2 fighter;
    std::vector<SeenBullet> bullets;
    std::vector<Sight> others; ///< Enemies and their beams.
    std::vector<Target> targets;
};

/// What a pilot makes of a view, and acts on.
struct Perceived {
    std::vector<Threat> bullets;
    std::vector<Threat> others;
    std::vector<Target> targets;
};

} // namespace orbilune
