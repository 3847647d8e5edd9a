#pragma once

#include "engine/scene/Node.h"

namespace orbilune {

/// A named node that a tap would reach now.
struct Control {
    std::string name;
    std::string text; ///< The first text shown on it.
    engine::Vec2 position;
};

/// What a player has before them.
struct Look {
    std::string scene; ///< "splash", "hub", "loading" or "battle"
    std::vector<std::string> texts;
    std::vector<Control> controls; ///< In drawing order.
};

Look lookAt(engine::Node& scene);

} // namespace orbilune
