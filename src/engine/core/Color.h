#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// An 8-bit colour. Opacity is kept apart, by whatever is drawn in the colour.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

/// The colour `share` of the way from one to the other.
Color mix(Color from, Color to, double share);

/// Reads "#rrggbb". Throws when the text has another form.
Color parseColor(std::string_view text);

/// Opacity runs from 0 (unseen) to this.
inline constexpr double opaque = 255;

} // namespace engine
