#pragma once

#include "engine/core/Geometry.h"

#include <string_view>
#include <vector>

namespace engine {

class Font;
struct Glyph;

enum class TextAlign { left, center, right };

/// A text broken into lines and set in a box whose origin is at its bottom left.
struct TextLayout {
    struct PlacedGlyph {
        const Glyph* glyph;
        Vec2 pen;
    };

    Size size;
    std::vector<PlacedGlyph> glyphs;
};

/// Lines end at line breaks and, when `wrapWidth` is above 0, before the word that would pass it.
/// A word wider than that is broken. The layout points into `font`.
TextLayout layOutText(std::string_view utf8, Font& font, double wrapWidth, TextAlign align);

} // namespace engine
