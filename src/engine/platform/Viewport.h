#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The size of a window or a screen.
struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// The part of a window that shows the game, in pixels from the bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

/// The design units that a game is laid out in. The width is fixed, and the height follows the
/// window's shape within its limits.
struct DesignResolution {
    double width = 0;
    double minHeight = 0;
    double maxHeight = 0;
};

/// The design units that a window of this shape shows.
Size visibleSizeFor(WindowSize window, const DesignResolution& design);

/// A 9:16 window that leaves room for its frame in the free part of a desktop.
WindowSize windowSizeFor(WindowSize desktop);

/// The largest rectangle of the shape of `visible` that fits in the middle of a window.
Viewport fitViewport(Size visible, WindowSize window);

} // namespace engine
