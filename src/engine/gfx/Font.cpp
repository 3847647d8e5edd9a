/*
 * Fills a font's glyphs on demand through its supplier, and keeps loaded fonts by path or by size
 * until a purge finds them unused.
 */
#include "engine/gfx/Font.h"

namespace engine {

const Glyph& Font::glyph(char32_t character)
{
    if (const auto found = glyphs_.find(character); found != glyphs_.end())
        return found->second;

    supplier_(character, glyphs_);
    // The question mark itself falls back to an empty glyph, which ends the recursion. The result
    // is stored, so the supplier is asked once per character.
    if (!glyphs_.contains(character))
        glyphs_[character] = character == U'?' ? Glyph{} : glyph(U'?');
    return glyphs_[character];
}

FontPtr FontCache::bitmap(std::string_view path)
{
    return cached(bitmapFonts_, path, [&] {
        return reader_.guard(path, [&] { return loadBitmapFont(path, reader_, textures_); });
    });
}

FontPtr FontCache::system(int size)
{
    return cached(systemFonts_, size, [&] {
        return reader_.guard(systemFontFile_,
                             [&] { return loadSystemFont(systemFontFile_, size, reader_); });
    });
}

void FontCache::purge()
{
    eraseUnused(bitmapFonts_);
    eraseUnused(systemFonts_);
}

} // namespace engine
