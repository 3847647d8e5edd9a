#pragma once

#include "engine/platform/Viewport.h"

#include <string_view>

namespace orbilune {

/// Reads a size such as "540x960". Throws SetupError when it is none, or no window could have it.
engine::WindowSize parseWindowSize(std::string_view text);

} // namespace orbilune
