#pragma once

#include "engine/core/Geometry.h"

#include <variant>
#include <vector>

namespace engine {

/// One finger, or the mouse with its button down. The id holds for as long as it stays down.
struct Touch {
    int id;
    Vec2 location;
};

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase;
    std::vector<Touch> touches;
};

struct BackKeyEvent {};

struct QuitEvent {};

using InputEvent = std::variant<TouchEvent, BackKeyEvent, QuitEvent>;

} // namespace engine
