#pragma once

#include "engine/core/Input.h"
#include "engine/platform/InputTranslator.h"
#include "engine/platform/Viewport.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    std::optional<WindowSize> size;         ///< 9:16, fitted to the desktop, when there is none.
    std::optional<DesignResolution> design; ///< Without it a design unit is a pixel.
    bool offscreen = false;                 ///< Only to draw and read back; needs no display.
};

/// The game's window. Its OpenGL ES 2 context, which has an 8-bit stencil, is current for as long
/// as it lives.
class Window {
public:
    /// Throws SetupError when there is no display or no OpenGL ES 2. `meanwhile`, when given, is
    /// called once the display is open and before the window is made, to start work that can run
    /// beside the making of the window and its context, which takes the system a good tenth of a
    /// second. Threads started before the display is open would slow its opening: the C library
    /// reads files without locking only while a process has one thread, and the display's set-up
    /// reads its table of compose keys, half a megabyte, a character at a time.
    explicit Window(const WindowOptions& options, const std::function<void()>& meanwhile = {});

    /// In design units. It is fixed at the start: resizing the window only scales the picture.
    Size visibleSize() const { return visibleSize_; }

    /// The whole window, in pixels.
    WindowSize drawableSize() const;

    /// Where to draw. What is left of the window is bars.
    Viewport viewport() const { return fitViewport(visibleSize_, drawableSize()); }

    void setTitle(const std::string& title);

    /// Shows what was drawn, at the display's next refresh where the driver can wait for it.
    void swap();

    /// All that has happened since the last call, oldest first.
    std::vector<InputEvent> pollEvents();

private:
    struct VideoSystem {
        VideoSystem(bool offscreen, const std::function<void()>& opened);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video_;
    WindowSize firstSize_;
    Size visibleSize_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    InputTranslator input_;
};

} // namespace engine
