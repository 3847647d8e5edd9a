#pragma once

#include <SDL_ttf.h>

#include <string>

namespace engine {

/// The functions of SDL_ttf that the system font uses. The library is a `LateLibrary`, loaded when
/// the first font is opened, after the first frame: its shaper and rasteriser bring some eight
/// libraries with them.
struct FontLibrary {
    decltype(&TTF_Init) init = nullptr;
    decltype(&TTF_Quit) quit = nullptr;
    decltype(&TTF_OpenFontRW) openFont = nullptr;
    decltype(&TTF_CloseFont) closeFont = nullptr;
    decltype(&TTF_SetFontHinting) setHinting = nullptr;
    decltype(&TTF_SetFontOutline) setOutline = nullptr;
    decltype(&TTF_FontHeight) height = nullptr;
    decltype(&TTF_GlyphIsProvided32) hasGlyph = nullptr;
    decltype(&TTF_GlyphMetrics32) glyphMetrics = nullptr;
    decltype(&TTF_RenderGlyph32_Blended) renderGlyph = nullptr;
};

/// Loads the font library the first time, and answers it, or nothing when it or one of its
/// functions cannot be found; `failure` then says why. Any thread may call it.
const FontLibrary* loadFontLibrary(std::string& failure);

} // namespace engine
