/*
 * Builds a font from a text file of key=value lines, read in one pass from top to bottom. The
 * order of the lines matters: the density of the `info` line divides only the measures read after
 * it, and a `char` line uses the page loaded last and is skipped while there is none. A number
 * that is missing or out of range throws, and so does a file that ends without a size, a line
 * height or a glyph.
 */
#include "engine/gfx/Font.h"
#include "engine/gfx/TextureCache.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

/// One line of a font file: a kind, then key=value pairs.
class Line {
public:
    explicit Line(std::string_view text) : text_(text) {}

    std::string_view kind() const { return text_.substr(0, text_.find(' ')); }

    std::string_view text(std::string_view key) const
    {
        // The space before the key keeps "x" from matching the end of a longer key. A quoted value
        // may hold spaces, and a missing key gives an empty view.
        const std::size_t at = text_.find(fmt::format(" {}=", key));
        if (at == std::string_view::npos)
            return {};
        const std::string_view rest = text_.substr(at + key.size() + 2);
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1)
                                     : rest.substr(0, rest.find(' '));
    }

    double number(std::string_view key, double least = -largest) const
    {
        const std::string_view digits = text(key);
        double value = NAN;
        std::from_chars(digits.begin(), digits.end(), value);
        // Where no digits are read the value stays NaN, which fails each comparison; the test is
        // put as a negation so that this throws too.
        if (!(value >= least && value <= largest))
            throw std::runtime_error(fmt::format("a \"{}\" line has no sound {}", kind(), key));
        return value;
    }

private:
    static constexpr double largest = 0x10ffff;

    std::string_view text_;
};

Glyph readGlyph(const Line& line, const TexturePtr& page, double density)
{
    const Rect pixels{line.number("x"), line.number("y"), line.number("width", 0),
                      line.number("height", 0)};
    // The offset runs down from the top of the line, while y here points up: with yoffset 4,
    // height 20 and density 2, the bottom edge lies at -12.
    const Rect inked{line.number("xoffset") / density,
                     -(line.number("yoffset") + pixels.height) / density, pixels.width / density,
                     pixels.height / density};
    // Read first: when a later member throws, g++ 12 destroys a nested aggregate twice.
    const double advance = line.number("xadvance") / density;
    return {{page, inked.size(), inked, toUv(pixels, *page)}, advance};
}

} // namespace

FontPtr loadBitmapFont(std::string_view path, const ResourceReader& reader, TextureCache& textures)
{
    double density = 1;
    double size = 0;
    double lineHeight = 0;
    TexturePtr page;
    Font::Glyphs glyphs;

    std::istringstream file(reader.read(path));
    for (std::string text; std::getline(file, text);) {
        const Line line(text);
        if (line.kind() == "info") {
            density = line.text("density").empty() ? 1 : line.number("density", 0.1);
            size = line.number("size", 1) / density;
        } else if (line.kind() == "common") {
            lineHeight = line.number("lineHeight", 1) / density;
        } else if (line.kind() == "page") {
            page = textures.load(siblingPath(path, line.text("file")));
        } else if (line.kind() == "char" && page) {
            glyphs[static_cast<char32_t>(line.number("id", 0))] = readGlyph(line, page, density);
        }
    }
    // A size or line height that was read is above 0, so zero means that its line never came.
    if (size == 0 || lineHeight == 0 || glyphs.empty())
        throw std::runtime_error("not a bitmap font with a size, a page and glyphs");

    constexpr char32_t noBreakSpace = 0xA0;
    // A font's own no-break space is kept, as try_emplace does not overwrite.
    if (const auto space = glyphs.find(U' '); space != glyphs.end())
        glyphs.try_emplace(noBreakSpace, space->second);

    // The closure owns its copy of the path but only refers to `reader`, which must outlive each
    // call of it.
    auto reportGap = [&reader, path = std::string(path)](char32_t character, Font::Glyphs&) {
        reader.report(path, fmt::format("no glyph for U+{:04X}", unsigned{character}));
    };
    return std::make_shared<Font>(size, lineHeight, std::move(glyphs), std::move(reportGap));
}

} // namespace engine
