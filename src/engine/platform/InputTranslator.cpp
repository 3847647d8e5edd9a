/*
 * Turns SDL events into touches, a back key and a quit request, with the mouse treated as one more
 * finger. Presses, moves and releases all pass through `touch`, which keeps the pointers that are
 * down in `down_` and drops whatever belongs to no press that it accepted. Losing the window's
 * focus empties that map and cancels its touches in one event.
 */
#include "engine/platform/InputTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::optional<InputEvent> InputTranslator::translate(const SDL_Event& event, WindowSize window)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL can also report a finger as a mouse, and taking both would begin two touches for one
        // finger.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        return mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                     event.button.x, event.button.y, window);
    case SDL_MOUSEMOTION:
        // Motion needs no look at the buttons: with no accepted press, `touch` finds no entry and
        // drops it.
        return mouse(TouchPhase::moved, event.motion.x, event.motion.y, window);
    case SDL_FINGERDOWN:
        return finger(TouchPhase::began, event, window);
    case SDL_FINGERMOTION:
        return finger(TouchPhase::moved, event, window);
    case SDL_FINGERUP:
        return finger(TouchPhase::ended, event, window);
    case SDL_KEYUP:
        // Acting on the release gives one event even when a held key repeats.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            return BackKeyEvent{};
        return std::nullopt;
    case SDL_WINDOWEVENT:
        // The release of a drag that is under way will go to another window.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            return cancelTouches();
        return std::nullopt;
    case SDL_QUIT:
        return QuitEvent{};
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> InputTranslator::mouse(TouchPhase phase, int x, int y, WindowSize window)
{
    return touch(phase, {SDL_MOUSE_TOUCHID, 0}, toDesignUnits({x, y}, window));
}

std::optional<InputEvent> InputTranslator::finger(TouchPhase phase, const SDL_Event& event,
                                                  WindowSize window)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives a finger's position as a fraction of the window, so 0.5 in a window 960 wide
    // becomes 480.
    const Vec2 position = Vec2{finger.x, finger.y} * Vec2{window.width, window.height};
    return touch(phase, {finger.touchId, finger.fingerId}, toDesignUnits(position, window));
}

std::optional<InputEvent> InputTranslator::touch(TouchPhase phase, Pointer pointer, Vec2 location)
{
    if (phase == TouchPhase::began) {
        // A press on the bars must not reach what waits just off the screen.
        const bool onScreen = Rect{0, 0, visible_.width, visible_.height}.contains(location);
        // The entry is refused when the pointer is already down, so a touch cannot begin twice.
        if (!onScreen || !down_.emplace(pointer, Touch{freeTouchId(), location}).second)
            return std::nullopt;
    }

    // Moves and releases count off the screen too, so that a drag that leaves it still ends.
    const auto found = down_.find(pointer);
    if (found == down_.end())
        return std::nullopt;

    found->second.location = location;
    TouchEvent event{phase, {found->second}};
    if (phase == TouchPhase::ended)
        down_.erase(found);
    return event;
}

std::optional<InputEvent> InputTranslator::cancelTouches()
{
    if (down_.empty())
        return std::nullopt;

    TouchEvent event{TouchPhase::cancelled, {}};
    for (const auto& [pointer, touch] : std::exchange(down_, {}))
        event.touches.push_back(touch);
    return event;
}

Vec2 InputTranslator::toDesignUnits(Vec2 fromTopLeft, WindowSize window) const
{
    // The origin moves to the bottom left of the picture. With 480 by 320 visible and a view of
    // 960 by 640 at (0, 40) in a window of 960 by 720, the point (480, 360) becomes (240, 160),
    // while (0, 0) becomes (0, 340), which is on the bar.
    const Viewport view = fitViewport(visible_, window);
    return {(fromTopLeft.x - view.x) * visible_.width / view.width,
            (window.height - fromTopLeft.y - view.y) * visible_.height / view.height};
}

int InputTranslator::freeTouchId() const
{
    // Takes the lowest free number: with 0 and 2 down, the next touch is 1.
    int id = 0;
    while (std::ranges::any_of(down_, [id](const auto& entry) { return entry.second.id == id; }))
        ++id;
    return id;
}

} // namespace engine
