/*
 * Lays every drawing of a recipe out on one page, in rows and under captions, and paints it there.
 * proofSheet collects exhibits that point into the recipe, arrange gives each its place and
 * answers the page's height, and show then paints them one by one through a single cairo context.
 * The exhibits own nothing, so the recipe has to outlive them.
 */
#include "Proof.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int pageWidth = 1400;
constexpr int gap = 10;
constexpr int captionHeight = 16;
constexpr int captionLetterWidth = 6;

struct Exhibit {
    const Drawing* drawing = nullptr;
    double scale = 1;
    int x = 0;
    int y = 0;

    int width() const { return static_cast<int>(drawing->width * scale); }
    int height() const { return static_cast<int>(drawing->height * scale); }
};

/// Places the exhibits in rows and answers the height of the page.
int arrange(std::vector<Exhibit>& exhibits)
{
    int x = gap;
    int y = gap;
    int bottom = gap;
    for (Exhibit& exhibit : exhibits) {
        // The caption's width is reckoned from its bytes, not measured: a name of 20 bytes claims
        // 120 pixels, even over a picture 50 wide.
        const int captionWidth =
            static_cast<int>(exhibit.drawing->name.size()) * captionLetterWidth;
        const int width = std::max(exhibit.width(), captionWidth);
        // The first exhibit of a row stays put even when it is wider than the page, as a new row
        // would give it no more room.
        if (x > gap && x + width > pageWidth) {
            x = gap;
            y = bottom;
        }
        exhibit.x = x;
        exhibit.y = y;
        x += width + gap;
        bottom = std::max(bottom, y + captionHeight + exhibit.height() + gap);
    }
    return bottom;
}

void show(const Exhibit& exhibit, Picture picture, cairo_t* cairo)
{
    // The context still carries the translation and scale of the exhibit before.
    cairo_identity_matrix(cairo);
    cairo_move_to(cairo, exhibit.x, exhibit.y + captionHeight - 4);
    cairo_set_source_rgb(cairo, 0.6, 0.7, 0.85);
    cairo_show_text(cairo, exhibit.drawing->name.c_str());

    cairo_translate(cairo, exhibit.x, exhibit.y + captionHeight);
    cairo_rectangle(cairo, 0, 0, exhibit.width(), exhibit.height());
    cairo_set_source_rgb(cairo, 0.05, 0.07, 0.22);
    cairo_fill(cairo);

    // The scale must come before the source, because cairo ties a source to the transformation in
    // force when it is set. The backdrop above was drawn unscaled, since width() and height()
    // already count the scale.
    cairo_scale(cairo, exhibit.scale, exhibit.scale);
    cairo_set_source_surface(cairo, cairo_get_target(picture.canvas().get()), 0, 0);
    cairo_paint(cairo);
}

} // namespace

Picture proofSheet(const Recipe& recipe, const SvgRenderer& renderer, double zoom)
{
    std::vector<Exhibit> exhibits;
    for (const SheetRecipe& sheet : recipe.sheets) {
        // Frames are divided by their density: one of 200 pixels at density 2 shows 100 wide at
        // zoom 1. Images have no density.
        for (const FrameRecipe& frame : sheet.frames)
            exhibits.push_back({&frame.drawing, zoom / frame.density});
    }
    for (const Drawing& image : recipe.images)
        exhibits.push_back({&image, zoom});

    Picture page(pageWidth, arrange(exhibits));
    const Canvas canvas = page.canvas();
    cairo_set_source_rgb(canvas.get(), 0.015, 0.02, 0.08);
    cairo_paint(canvas.get());
    cairo_select_font_face(canvas.get(), "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), 11);
    for (const Exhibit& exhibit : exhibits)
        show(exhibit, renderer.render(*exhibit.drawing), canvas.get());
    return page;
}

} // namespace bake
