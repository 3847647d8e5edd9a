#pragma once

#include "config/Settings.h"
#include "engine/platform/Window.h"

#include <string_view>

namespace orbilune {

static_assert(CONFIG_SCREEN_AUTOSCALE == ResolutionPolicy::fixedWidth);
inline constexpr engine::DesignResolution designResolution{
    CONFIG_SCREEN_WIDTH, CONFIG_SCREEN_HEIGHT, CONFIG_SCREEN_MAX_HEIGHT};

/// Reads a size such as "540x960". Throws SetupError when it is none, or no window could have it.
engine::WindowSize parseWindowSize(std::string_view text);

/// The game's window, of the size in `text`; fitted to the desktop when that is empty.
engine::WindowOptions gameWindow(std::string_view text);

} // namespace orbilune
