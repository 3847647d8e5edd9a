/*
 * Converts between window pixels and design units by arithmetic on the arguments alone, with no
 * state.
 */
#include "engine/platform/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr WindowSize defaultShape{9, 16};
constexpr double desktopShare = 0.92;

} // namespace

Size visibleSizeFor(WindowSize window, const DesignResolution& design)
{
    // A design 640 wide in a window of 450 by 800 gives 640 * 800 / 450, rounded to 1138, before
    // the limits apply. A width of 0 counts as 1.
    const double fitted = std::round(design.width * window.height / std::max(window.width, 1));
    return {design.width, std::clamp(fitted, design.minHeight, design.maxHeight)};
}

WindowSize windowSizeFor(WindowSize desktop)
{
    // A whole multiple of the shape gives the same visible size on every desktop.
    const int most =
        std::min(desktop.width / defaultShape.width, desktop.height / defaultShape.height);
    // A desktop of 1920 by 1040 holds 65 multiples; 92% of that is cut to 59, a window of 531 by
    // 944.
    const int multiple = std::max(static_cast<int>(most * desktopShare), 1);
    return {defaultShape.width * multiple, defaultShape.height * multiple};
}

Viewport fitViewport(Size visible, WindowSize window)
{
    const double scale = std::min(window.width / visible.width, window.height / visible.height);
    const auto pixels = [scale](double units) {
        return std::max(static_cast<int>(std::lround(units * scale)), 1);
    };
    const int width = pixels(visible.width);
    const int height = pixels(visible.height);
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

} // namespace engine
