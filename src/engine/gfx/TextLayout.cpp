/*
 * Sets text in two passes: it first breaks the text into lines and measures the widest, then walks
 * a pen down from the top of the box and places each line by the room it leaves. The lines are
 * views into the decoded text, which must stay in place until the end.
 */
#include "engine/gfx/TextLayout.h"

#include "engine/core/Utf8.h"
#include "engine/gfx/Font.h"

#include <algorithm>

namespace engine {
namespace {

using Text = std::u32string_view;

double widthOf(Text line, Font& font)
{
    double width = 0;
    for (const char32_t character : line)
        width += font.glyph(character).advance;
    return width;
}

/// How many characters of `paragraph` go on its first line; at least one.
std::size_t firstLineLength(Text paragraph, Font& font, double wrapWidth)
{
    double width = 0;
    for (std::size_t at = 0; wrapWidth > 0 && at < paragraph.size(); ++at) {
        width += font.glyph(paragraph[at]).advance;
        // The first character is accepted at any width, so that each line takes at least one and
        // the breaking ends.
        if (width <= wrapWidth || at == 0)
            continue;
        // Searches back from the character that passed the limit, itself included. With advances
        // of 10 and a limit of 40, "ab cd" passes at index 4 and breaks at 2. A blank at 0 would
        // leave an empty line, so the word is cut instead.
        const std::size_t blank = paragraph.rfind(U' ', at);
        return blank == Text::npos || blank == 0 ? at : blank;
    }
    return paragraph.size();
}

std::vector<Text> breakLines(Text text, Font& font, double wrapWidth)
{
    std::vector<Text> lines;
    // The `<=` gives an empty text, or the end after a final line break, a line of its own.
    for (std::size_t start = 0; start <= text.size();) {
        Text paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            lines.push_back(paragraph.substr(0, firstLineLength(paragraph, font, wrapWidth)));
            // Blanks at the break are dropped; when nothing else follows, npos is cut down to the
            // size and the paragraph ends.
            const std::size_t next = paragraph.find_first_not_of(U' ', lines.back().size());
            paragraph.remove_prefix(std::min(next, paragraph.size()));
        } while (!paragraph.empty());
    }
    return lines;
}

} // namespace

TextLayout layOutText(std::string_view utf8, Font& font, double wrapWidth, TextAlign align)
{
    const std::u32string text = decodeUtf8(utf8);
    const std::vector<Text> lines = breakLines(text, font, wrapWidth);

    TextLayout layout{{0, static_cast<double>(lines.size()) * font.lineHeight()}};
    for (const Text line : lines)
        layout.size.width = std::max(layout.size.width, widthOf(line, font));

    const double slackBefore = align == TextAlign::left ? 0 : align == TextAlign::center ? 0.5 : 1;
    Vec2 pen{0, layout.size.height};
    for (const Text line : lines) {
        // In a box 100 wide, a centred line of 60 starts at 20.
        pen.x = (layout.size.width - widthOf(line, font)) * slackBefore;
        for (const char32_t character : line) {
            const Glyph& glyph = font.glyph(character);
            // Blanks and glyphs without a picture are not drawn, but still move the pen.
            if (character != U' ' && glyph.picture.texture)
                layout.glyphs.push_back({&glyph, pen});
            pen.x += glyph.advance;
        }
        pen.y -= font.lineHeight();
    }
    return layout;
}

} // namespace engine
