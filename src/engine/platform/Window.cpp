/*
 * Starts SDL's video system, opens a window with an OpenGL ES 2 context, and then serves the frame
 * loop with buffer swaps and translated input. A step of the setup that fails throws a
 * `SetupError` with SDL's reason or its own.
 */
#include "engine/platform/Window.h"

#include "engine/core/SetupError.h"
#include "engine/platform/GlContext.h"
#include "engine/platform/MutedStderr.h"

#include <SDL.h>
#include <fmt/core.h>

#include <string_view>

namespace engine {

namespace {

constexpr WindowSize assumedDesktop{1920, 1080};

/// With no display to be found, SDL settles for a driver that shows nothing and reports success.
bool fellBackToNoDisplay()
{
    // A driver that was asked for by name is accepted, even one that shows nothing.
    const char* askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (askedFor && *askedFor)
        return false;
    // Needs a running video system: before that SDL answers null, which a string_view cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

WindowSize desktopSize()
{
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return assumedDesktop;
    return {bounds.w, bounds.h};
}

SDL_Window* createWindow(const WindowOptions& options, WindowSize size)
{
    askForTheGameContext();

    const Uint32 flags =
        options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.width, size.height, SDL_WINDOW_OPENGL | flags);
    if (!window)
        throw SetupError(fmt::format("Cannot open an OpenGL ES 2 window: {}", SDL_GetError()));
    return window;
}

SDL_GLContext createContext(SDL_Window* window)
{
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        throw SetupError(fmt::format("Cannot start OpenGL ES 2: {}", SDL_GetError()));
    return context;
}

} // namespace

Window::VideoSystem::VideoSystem(bool offscreen, const std::function<void()>& opened)
{
    // Hints must be set before the video system starts. Without this one SDL would take over
    // SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Keeps SDL from making mouse events out of touches and the reverse, so that one press does
    // not arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The override priority also beats a driver named in the environment.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    // Lives to the end of the constructor, so `opened` runs with standard error muted too.
    const MutedStderr muted;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The override is for this start alone, and goes whether or not it succeeded.
    if (offscreen)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        throw SetupError(fmt::format("Cannot open a display: {}", SDL_GetError()));
    if (!offscreen && fellBackToNoDisplay()) {
        // A constructor that throws gets no destructor call, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SetupError("Cannot open a display: no X11 or Wayland desktop was found");
    }
    if (opened)
        opened();
}

Window::VideoSystem::~VideoSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Each step needs an earlier one: the desktop is measured through the video system, the window
// needs its size, and the context needs the window. Members are initialised in the order of their
// declaration, which therefore has to match.
Window::Window(const WindowOptions& options, const std::function<void()>& meanwhile)
    : video_(options.offscreen, meanwhile),
      firstSize_(options.size ? *options.size : windowSizeFor(desktopSize())),
      visibleSize_(options.design ? visibleSizeFor(firstSize_, *options.design)
                                  : Size{1.0 * firstSize_.width, 1.0 * firstSize_.height}),
      window_(createWindow(options, firstSize_), SDL_DestroyWindow),
      context_(createContext(window_.get()), SDL_GL_DeleteContext),
      input_(visibleSize_)
{
    if (options.offscreen)
        return;
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

WindowSize Window::drawableSize() const
{
    // In pixels, which on a high-density screen can outnumber the units of the window's size.
    WindowSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

void Window::setTitle(const std::string& title)
{
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

void Window::swap()
{
    SDL_GL_SwapWindow(window_.get());
}

std::vector<InputEvent> Window::pollEvents()
{
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Asked for each event, since the window may be resized in between. SDL reports the mouse
        // in these units, not in drawable pixels.
        WindowSize size;
        SDL_GetWindowSize(window_.get(), &size.width, &size.height);
        if (auto translated = input_.translate(event, size))
            events.push_back(std::move(*translated));
    }
    return events;
}

} // namespace engine
