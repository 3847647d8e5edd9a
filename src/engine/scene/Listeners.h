#pragma once

#include "engine/core/Input.h"

#include <functional>
#include <span>

namespace engine {

/// Hears touches one at a time. A new touch is offered to the listeners of the visible nodes, from
/// the topmost down, until one that swallows has accepted it. Every member may be left empty.
struct TouchListener {
    /// Whether it wants a touch that begins at this point of the screen; by default it does.
    /// It changes nothing, so that it can be asked where a touch would go.
    std::function<bool(Vec2)> accepts;

    std::function<void(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;

    /// A listener with this member is also offered what its node's descendants swallow. When it
    /// answers true, the touch is cancelled for everyone else.
    std::function<bool(const Touch&)> takesOver;

    bool swallows = true;
};

/// Hears, all at once, the touches of an event that no one-at-a-time listener has swallowed.
using TouchesListener = std::function<void(TouchPhase, std::span<const Touch>)>;

} // namespace engine
