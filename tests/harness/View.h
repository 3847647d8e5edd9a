#pragma once

// What a pilot makes out on the screen at one look.

#include "harness/Dodging.h"

#include <memory>
#include <vector>

namespace orbilune {

/// Unlike a node's address, this is never taken over by a later one.
using Identity = std::shared_ptr<const bool>;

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
    Identity bullet;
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
