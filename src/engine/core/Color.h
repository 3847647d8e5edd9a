#pragma once

#include <cstdint>

namespace engine {

/// An 8-bit colour. Opacity is kept apart, by whatever is drawn in the colour.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

/// Opacity runs from 0 (unseen) to this.
inline constexpr double opaque = 255;

} // namespace engine
