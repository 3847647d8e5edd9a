#pragma once

#include "engine/gfx/ResourceReader.h"
#include "engine/gfx/SpriteFrame.h"

#include <functional>
#include <unordered_map>

namespace engine {

struct Glyph {
    SpriteFrame picture; ///< Its `inked` part is measured from the pen, at the top of the line.
    double advance = 0;
};

/// The glyphs of one face at one size, in design units.
class Font {
public:
    using Glyphs = std::unordered_map<char32_t, Glyph>;

    /// Adds, if it can, the glyph of a character that has been asked for and is not there.
    using Supplier = std::function<void(char32_t, Glyphs&)>;

    Font(double size, double lineHeight, Glyphs glyphs, Supplier supplier)
        : size_(size),
          lineHeight_(lineHeight),
          glyphs_(std::move(glyphs)),
          supplier_(std::move(supplier))
    {}

    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }

    /// A character that the font lacks shows as a question mark. The glyph lives as long as the
    /// font.
    const Glyph& glyph(char32_t character);

private:
    double size_;
    double lineHeight_;
    Glyphs glyphs_;
    Supplier supplier_;
};

using FontPtr = std::shared_ptr<Font>;

class TextureCache;

/// Reads a font in the BMFont text form. Throws when it is malformed.
FontPtr loadBitmapFont(std::string_view path, const ResourceReader& reader, TextureCache& textures);

/// Opens a TrueType font, whose glyphs get a thin dark outline. Throws when it is malformed.
FontPtr loadSystemFont(std::string_view path, int size, const ResourceReader& reader);

class FontCache {
public:
    FontCache(const ResourceReader& reader, TextureCache& textures, std::string_view systemFontFile)
        : reader_(reader), textures_(textures), systemFontFile_(systemFontFile)
    {}

    /// Both answer nothing when the font cannot be loaded.
    FontPtr bitmap(std::string_view path);
    FontPtr system(int size);

    /// Forgets the fonts that no label uses.
    void purge();

private:
    const ResourceReader& reader_;
    TextureCache& textures_;
    std::string systemFontFile_;
    ByName<FontPtr> bitmapFonts_;
    std::map<int, FontPtr> systemFonts_;
};

} // namespace engine
