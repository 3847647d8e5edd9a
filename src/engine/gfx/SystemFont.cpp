/*
 * Makes the glyphs of a TrueType font on demand, white with a dark rim. `loadSystemFont` opens the
 * file twice in a `Face` and gives the font a function that calls `addBlock` for a wanted
 * character. That renders the character's whole block, arranges the pictures on one page, paints
 * them and only then makes the texture, since a glyph's texture coordinates depend on the page's
 * final size. The `Face` stays alive inside that function, because later blocks need its fonts and
 * the file's bytes.
 */
#include "engine/gfx/Font.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/platform/LateLibrary.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

// Pixels rendered to a design unit; whatever is measured in pixels is divided by it before it
// leaves `Face`.
constexpr double density = 1.5;
constexpr int outlineWidth = 2;
constexpr Uint32 outlineAlpha = 190;

/// Glyphs are made a block at a time and share the block's texture, so a text is one draw call.
constexpr char32_t blockSize = 128;
constexpr int pageWidth = 768;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// One glyph, and its outline, as coverage.
struct Stencil {
    char32_t character;
    Surface body;
    Surface outline;
    int left;
    int advance;
    SDL_Point place{};
};

Uint32 coverage(const SDL_Surface& surface, int x, int y)
{
    // The body is smaller than its outline, so `paint` asks for pixels beyond its edges, which
    // count as clear.
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h)
        return 0;
    // The pitch is in bytes and a pixel takes four of them; the top byte is its alpha.
    return static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24;
}

void paint(const Stencil& stencil, Image& page)
{
    for (int y = 0; y < stencil.outline->h; ++y) {
        for (int x = 0; x < stencil.outline->w; ++x) {
            // The outline reaches `outlineWidth` pixels further on each side, so the body's corner
            // lies that far inside it.
            const Uint32 body = coverage(*stencil.body, x - outlineWidth, y - outlineWidth);
            const Uint32 rim = coverage(*stencil.outline, x, y) * outlineAlpha / 255;
            Uint8* pixel =
                &page.pixels[((stencil.place.y + y) * page.width + stencil.place.x + x) * 4];
            // The colour is white already multiplied by the body's coverage, and the rim adds only
            // alpha, so it is black. A body of 128 over a full rim gives colour 128 and alpha 128
            // + 190 * 127 / 255 = 222.
            std::fill_n(pixel, 3, body);
            pixel[3] = static_cast<Uint8>(body + rim * (255 - body) / 255);
        }
    }
}

/// Places the stencils in rows and answers an empty page that holds them.
Image arrange(std::vector<Stencil>& stencils)
{
    Image page{pageWidth, 1};
    SDL_Point pen{1, 1};
    for (Stencil& stencil : stencils) {
        // The page's height already includes a clear row below the tallest glyph so far, so the
        // next row starts there.
        if (pen.x + stencil.outline->w >= pageWidth)
            pen = {1, page.height};
        stencil.place = pen;
        pen.x += stencil.outline->w + 1;
        // Grows only for a glyph too wide for a row of its own; otherwise the page keeps
        // `pageWidth`.
        page.width = std::max(page.width, pen.x);
        page.height = std::max(page.height, pen.y + stencil.outline->h + 1);
    }
    // Waits until the size is final, because a pixel's offset depends on the width. The new bytes
    // are zero, so the gaps are clear.
    page.pixels.resize(static_cast<std::size_t>(page.width) * page.height * 4);
    return page;
}

class Face {
public:
    Face(const FontLibrary& ttf, std::string file, int size) : ttf_(ttf), file_(std::move(file))
    {
        ttf_.init();
        // The outline is a setting of the whole font, so body and rim each get a font of their
        // own.
        body_ = open(size);
        outline_ = open(size);
        if (outline_)
            ttf_.setOutline(outline_, outlineWidth);
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face()
    {
        // The fonts go before the library is shut down, and before `file_`, from which they read.
        ttf_.closeFont(body_);
        ttf_.closeFont(outline_);
        ttf_.quit();
    }

    bool isOpen() const { return body_ && outline_; }
    double lineHeight() const { return ttf_.height(body_) / density; }

    /// Adds the glyphs of the block that holds `wanted`.
    void addBlock(char32_t wanted, Font::Glyphs& glyphs) const
    {
        // Rounds down to the block's first character: 1046 gives 1024.
        std::vector<Stencil> stencils = cutBlock(wanted - wanted % blockSize);
        Image pixels = arrange(stencils);
        for (const Stencil& stencil : stencils)
            paint(stencil, pixels);

        const auto page = std::make_shared<const Texture>(std::move(pixels));
        for (const Stencil& stencil : stencils) {
            const Rect cell{1.0 * stencil.place.x, 1.0 * stencil.place.y, 1.0 * stencil.outline->w,
                            1.0 * stencil.outline->h};
            // Relative to a pen at the top of the line, with y upwards. The rim rises 2 pixels
            // above the pen, so a cell 32 pixels high has its bottom at (2 - 32) / 1.5 = -20
            // units.
            const Rect inked{(stencil.left - outlineWidth) / density,
                             (outlineWidth - cell.height) / density, cell.width / density,
                             cell.height / density};
            glyphs.try_emplace(
                stencil.character,
                Glyph{{page, inked.size(), inked, toUv(cell, *page)}, stencil.advance / density});
        }
    }

private:
    TTF_Font* open(int size) const
    {
        // The stream refers to the bytes of `file_` without copying them; SDL_TRUE makes the font
        // close the stream.
        SDL_RWops* stream = SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size()));
        // The cast drops a fraction: size 15 gives 22 pixels, not 22.5.
        TTF_Font* font = ttf_.openFont(stream, SDL_TRUE, static_cast<int>(size * density));
        if (font)
            ttf_.setHinting(font, TTF_HINTING_LIGHT);
        return font;
    }

    std::vector<Stencil> cutBlock(char32_t first) const
    {
        std::vector<Stencil> stencils;
        // The first block starts at the blank, which leaves out the control characters.
        for (char32_t character = std::max(first, U' '); character < first + blockSize;
             ++character) {
            int left = 0;
            int advance = 0;
            // A non-zero answer from the metrics means failure; such a character gets no glyph.
            if (!ttf_.hasGlyph(body_, character) ||
                ttf_.glyphMetrics(body_, character, &left, nullptr, nullptr, nullptr, &advance))
                continue;

            const auto cut = [this, character](TTF_Font* font) {
                return Surface(ttf_.renderGlyph(font, character, {255, 255, 255, 255}),
                               SDL_FreeSurface);
            };
            // Only a negative bearing shifts the picture; a positive one counts as 0.
            Stencil stencil{character, cut(body_), cut(outline_), std::min(left, 0), advance};
            // Both pictures are needed, since `paint` reads both.
            if (stencil.body && stencil.outline)
                stencils.push_back(std::move(stencil));
        }
        return stencils;
    }

    const FontLibrary& ttf_;
    std::string file_;
    TTF_Font* body_ = nullptr;
    TTF_Font* outline_ = nullptr;
};

} // namespace

FontPtr loadSystemFont(std::string_view path, int size, const ResourceReader& reader)
{
    std::string failure;
    const FontLibrary* ttf = loadLate<FontLibrary>(failure);
    if (!ttf)
        throw std::runtime_error("no font library: " + failure);
    const auto face = std::make_shared<Face>(*ttf, reader.read(path), size);
    if (!face->isOpen())
        throw std::runtime_error("not a TrueType font");

    // Holds `reader` by reference, so the reader must outlive the font, but shares ownership of
    // `face`.
    auto supply = [face, &reader, path = std::string(path)](char32_t wanted, Font::Glyphs& glyphs) {
        face->addBlock(wanted, glyphs);
        if (!glyphs.contains(wanted))
            reader.report(path, fmt::format("no glyph for U+{:04X}", unsigned{wanted}));
    };
    return std::make_shared<Font>(size, face->lineHeight(), Font::Glyphs{}, std::move(supply));
}

} // namespace engine
