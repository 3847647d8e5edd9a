#pragma once

#include <string_view>

namespace orbilune {

/// Shows the frame rate in the window's title.
inline constexpr bool DEBUG_FPS = false;

/// How the design resolution meets a screen of another shape.
enum class ResolutionPolicy {
    fixedWidth, ///< The visible height follows the screen's shape.
};

inline constexpr int CONFIG_SCREEN_WIDTH = 640;
inline constexpr int CONFIG_SCREEN_HEIGHT = 960;
inline constexpr int CONFIG_SCREEN_MAX_HEIGHT = 1400; ///< A taller screen gets bars.
inline constexpr ResolutionPolicy CONFIG_SCREEN_AUTOSCALE = ResolutionPolicy::fixedWidth;

/// The host's version code wherever there is no host to ask.
inline constexpr int DEFAULT_VERSION_CODE = 8;

// Placeholders that a publisher replaces. The host name and the number are reserved for fiction.
inline constexpr std::string_view UPDATE_PACKAGE_URL =
    "https://updates.orbilune.invalid/package.zip";
inline constexpr std::string_view UPDATE_VERSION_URL = "https://updates.orbilune.invalid/version";
inline constexpr std::string_view CUSTOMER_SERVICE_NUMBER = "555-0142";
inline constexpr std::string_view CUSTOMER_SERVICE_ADDRESS = "support@orbilune.invalid";

} // namespace orbilune
