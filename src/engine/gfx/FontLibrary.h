#pragma once

#include <SDL_ttf.h>

#include <string_view>

namespace engine {

class LateLibrary;

/// The functions of SDL_ttf that the system font uses, as `loadLate` loads them: when the first
/// font is opened, after the first frame, for its shaper and rasteriser bring some eight libraries
/// with them.
struct FontLibrary {
    static constexpr std::string_view companion = "SDL2_ttf";
    static bool findAll(LateLibrary& library, FontLibrary& fonts);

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

} // namespace engine
