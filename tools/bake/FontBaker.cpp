/*
 * Renders the characters of a font recipe through cairo and FreeType and writes them as a text
 * description with one page image. Each character is first measured, which fixes its box relative
 * to the pen, and then painted into a picture of just that size; the pictures are packed together
 * and the text joins box, place and advance by index. Measuring and painting set up their canvases
 * the same way, so that the boxes match the ink. An unknown face or character throws before
 * anything is written.
 */
#include "FontBaker.h"

#include "Atlas.h"

#include <cairo-ft.h>
#include <fmt/core.h>

#include <cmath>

namespace bake {
namespace {

struct Glyph {
    char32_t character = 0;
    unsigned long index = 0;
    PixelRect box; ///< From the pen on the baseline, outline included.
    int advance = 0;
};

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

// The colour is packed as 0xRRGGBB, so 0xff8000 becomes about 1.0, 0.5 and 0. Red is not masked,
// hence the bits above the lowest 24 must be zero.
void addStop(cairo_pattern_t* gradient, double offset, unsigned rgb)
{
    cairo_pattern_add_color_stop_rgb(gradient, offset, (rgb >> 16) / 255.0,
                                     (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

/// Measures and paints the glyphs of one recipe, in pixels.
class Typesetter {
public:
    explicit Typesetter(const FontRecipe& recipe)
        : recipe_(recipe),
          size_(recipe.size * recipe.density),
          outline_(recipe.outline * recipe.density),
          ruler_(prepare(scratch_)),
          font_(cairo_get_scaled_font(ruler_.get()))
    {
        FT_Face face = cairo_ft_scaled_font_lock_face(font_);
        // A missing font does not fail in cairo, which quietly takes a substitute, so the family
        // name of the face really loaded is compared with the one asked for.
        const bool installed = face && recipe.face == face->family_name;
        cairo_ft_scaled_font_unlock_face(font_);
        if (!installed)
            throw std::runtime_error("the font \"" + recipe.face + "\" is not installed");
    }

    cairo_font_extents_t extents() const
    {
        cairo_font_extents_t result;
        cairo_scaled_font_extents(font_, &result);
        return result;
    }

    Glyph measure(char32_t character) const
    {
        const cairo_glyph_t glyph{
            FT_Get_Char_Index(cairo_ft_scaled_font_lock_face(font_), character)};
        cairo_ft_scaled_font_unlock_face(font_);
        // FreeType answers index 0 for a character that the face lacks; painting it would show the
        // placeholder glyph.
        if (glyph.index == 0) {
            throw std::runtime_error(
                fmt::format("\"{}\" has no U+{:04X}", recipe_.face, unsigned{character}));
        }

        cairo_text_extents_t ink;
        cairo_scaled_font_glyph_extents(font_, &glyph, 1, &ink);
        // The ink extents leave out the outline, so the box grows by it on each side, plus 2
        // pixels for rounding and smoothing. With an outline of 3 the margin is 5: ink from 1.4
        // with a width of 10.3 gives x = -4 and a width of 20, which covers the outlined span of
        // -1.6 to 14.7.
        const int margin = rounded(outline_) + 2;
        return {character,
                glyph.index,
                {rounded(ink.x_bearing) - margin, rounded(ink.y_bearing) - margin,
                 rounded(ink.width) + 2 * margin, rounded(ink.height) + 2 * margin},
                rounded(ink.x_advance + outline_ / 3)};
    }

    Picture paint(const Glyph& glyph) const
    {
        Picture picture(glyph.box.width, glyph.box.height);
        const Canvas canvas = prepare(picture);
        cairo_t* cairo = canvas.get();
        // Moves the pen so that the corner of the box falls on pixel 0, 0. The baseline stays at y
        // = 0 in the shifted coordinates, which the gradient relies on.
        cairo_translate(cairo, -glyph.box.x, -glyph.box.y);
        const cairo_glyph_t shape{glyph.index};
        cairo_glyph_path(cairo, &shape, 1);

        setInk(cairo, recipe_.outlineColor, recipe_.outlineColor);
        // A stroke is centred on the path, so twice the width leaves one `outline_` outside the
        // letter. The fill comes second and covers the inner half; the path is preserved for it.
        cairo_set_line_width(cairo, 2 * outline_);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);

        setInk(cairo, recipe_.topColor, recipe_.bottomColor);
        cairo_fill(cairo);
        return picture;
    }

private:
    // The canvas draws straight into the pixels of `picture`, which must outlive it. Without
    // hinting, shapes and advances keep their fractional sizes until `measure` rounds them.
    Canvas prepare(Picture& picture) const
    {
        Canvas canvas = picture.canvas();
        cairo_select_font_face(canvas.get(), recipe_.face.c_str(), CAIRO_FONT_SLANT_NORMAL,
                               recipe_.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(canvas.get(), size_);

        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(canvas.get(), options);
        cairo_font_options_destroy(options);
        return canvas;
    }

    /// A gradient from the top of the capitals down to the baseline.
    void setInk(cairo_t* cairo, unsigned top, unsigned bottom) const
    {
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, -0.65 * size_, 0, 0);
        addStop(gradient, 0, top);
        addStop(gradient, 1, bottom);
        cairo_set_source(cairo, gradient);
        // The context holds its own reference to the gradient, so this gives up only the local
        // one.
        cairo_pattern_destroy(gradient);
    }

    const FontRecipe& recipe_;
    double size_;
    double outline_;
    // The order of these members matters: `ruler_` draws on `scratch_`, and `font_` is borrowed
    // from `ruler_`, so each must be built after the one it needs. `prepare` also reads `recipe_`
    // and `size_`, which therefore come earlier still.
    Picture scratch_{1, 1};
    Canvas ruler_;
    cairo_scaled_font_t* font_;
};

} // namespace

void bakeFont(const FontRecipe& font, const std::filesystem::path& resourceFolder)
{
    const Typesetter typesetter(font);
    std::vector<Glyph> glyphs;
    std::vector<Picture> pieces;
    for (const char32_t character : font.characters) {
        glyphs.push_back(typesetter.measure(character));
        pieces.push_back(typesetter.paint(glyphs.back()));
    }

    const Atlas atlas = pack(pieces);
    const auto page = (resourceFolder / font.path).replace_extension(".png");
    atlas.picture.save(page);

    const cairo_font_extents_t extents = typesetter.extents();
    // Offsets in the text count down from the top of the line, boxes from the baseline. With a
    // base of 38, a box that starts at -30 gets a yoffset of 8.
    const int base = rounded(extents.ascent);
    std::string text = fmt::format("info face=\"{}\" size={} bold={:d} unicode=1 density={}\n"
                                   "common lineHeight={} base={} scaleW={} scaleH={} pages=1\n"
                                   "page id=0 file=\"{}\"\n"
                                   "chars count={}\n",
                                   font.face, rounded(font.size * font.density), font.bold,
                                   font.density, rounded(extents.height), base, atlas.picture.width,
                                   atlas.picture.height, page.filename().string(), glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        const PixelRect& place = atlas.places[i];
        text += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
            unsigned{glyph.character}, place.x, place.y, place.width, place.height, glyph.box.x,
            base + glyph.box.y, glyph.advance);
    }
    writeFile(resourceFolder / font.path, text);
}

} // namespace bake
