/*
 * Looks up the font functions by name at run time and stores them in a table of pointers.
 */
#include "engine/gfx/FontLibrary.h"

#include "engine/platform/LateLibrary.h"

namespace engine {

bool FontLibrary::findAll(LateLibrary& library, FontLibrary& fonts)
{
    // The chain stops at the first name that is not found and answers false, with the later
    // pointers left as they were.
    return library.find("TTF_Init", fonts.init) && library.find("TTF_Quit", fonts.quit) &&
           library.find("TTF_OpenFontRW", fonts.openFont) &&
           library.find("TTF_CloseFont", fonts.closeFont) &&
           library.find("TTF_SetFontHinting", fonts.setHinting) &&
           library.find("TTF_SetFontOutline", fonts.setOutline) &&
           library.find("TTF_FontHeight", fonts.height) &&
           library.find("TTF_GlyphIsProvided32", fonts.hasGlyph) &&
           library.find("TTF_GlyphMetrics32", fonts.glyphMetrics) &&
           library.find("TTF_RenderGlyph32_Blended", fonts.renderGlyph);
}

} // namespace engine
