#pragma once

#include "engine/core/Input.h"
#include "engine/platform/Viewport.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

union SDL_Event;

namespace engine {

/// Turns the system's events into the game's. Every touch that it begins, it also ends or cancels.
class InputTranslator {
public:
    explicit InputTranslator(Size visible) : visible_(visible) {}

    /// `window` is in the units in which the system reports the mouse.
    std::optional<InputEvent> translate(const SDL_Event& event, WindowSize window);

private:
    /// A device and one of its fingers.
    using Pointer = std::pair<std::int64_t, std::int64_t>;

    std::optional<InputEvent> mouse(TouchPhase phase, int x, int y, WindowSize window);
    std::optional<InputEvent> finger(TouchPhase phase, const SDL_Event& event, WindowSize window);
    std::optional<InputEvent> touch(TouchPhase phase, Pointer pointer, Vec2 location);
    std::optional<InputEvent> cancelTouches();
    Vec2 toDesignUnits(Vec2 fromTopLeft, WindowSize window) const;
    int freeTouchId() const;

    Size visible_;
    std::map<Pointer, Touch> down_;
};

} // namespace engine
