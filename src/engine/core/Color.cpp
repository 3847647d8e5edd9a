/*
 * Blends colours channel by channel and reads them from text.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

Color mix(Color from, Color to, double share)
{
    const auto channel = [share = std::clamp(share, 0.0, 1.0)](double first, double second) {
        // Rounds to the nearest step: halfway from 0 to 255 is 127.5, which gives 128.
        return static_cast<std::uint8_t>(std::lround(std::lerp(first, second, share)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

Color parseColor(std::string_view text)
{
    unsigned rgb = 0;
    // Parsing stops at the first character that is no hex digit, so reaching the end proves all
    // six.
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr != text.end())
        throw std::runtime_error("\"" + std::string(text) + "\" is not a colour like #35d0ff");
    // Each cast keeps the low 8 bits: #35d0ff shifted by 8 is 0x35d0, which leaves 0xd0.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

} // namespace engine
