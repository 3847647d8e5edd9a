/*
 * Lays pictures out on one sheet by trying a range of sheet widths, scoring each layout that fits
 * and copying the pieces into the cheapest. While packing, a cell is its piece plus a border on
 * all sides; the border is taken off again for the places reported. Pieces, cells and places share
 * one index order, which ties the steps together.
 */
#include "Atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

namespace bake {
namespace {

constexpr int largestSide = 4096;
constexpr int widthStep = 64;
constexpr int border = 1;

struct Arrangement {
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;

    /// The area, with a slight dislike of long thin strips.
    double cost() const { return 1.0 * width * height + 16.0 * std::max(width, height); }
};

std::optional<Arrangement> arrange(const std::vector<Picture>& pieces, int widthLimit)
{
    Arrangement result;
    for (const Picture& piece : pieces)
        result.cells.push_back({.w = piece.width + 2 * border, .h = piece.height + 2 * border});

    stbrp_context context;
    std::vector<stbrp_node> nodes(widthLimit);
    // With one node per pixel of width the packer can place cells at exact pixels; fewer nodes
    // could make it round widths up.
    stbrp_init_target(&context, widthLimit, largestSide, nodes.data(), widthLimit);
    if (!stbrp_pack_rects(&context, result.cells.data(), static_cast<int>(result.cells.size())))
        return std::nullopt;

    // Shrinks the sheet to what the cells cover: a limit of 512 filled only up to 490 gives a
    // width of 490.
    for (const stbrp_rect& cell : result.cells) {
        result.width = std::max(result.width, cell.x + cell.w);
        result.height = std::max(result.height, cell.y + cell.h);
    }
    return result;
}

void paste(const Picture& piece, const PixelRect& place, Picture& atlas)
{
    // Both loops start at -1, and the clamp turns that into row or column 0, which repeats the
    // edge.
    for (int y = -border; y < piece.height + border; ++y) {
        for (int x = -border; x < piece.width + border; ++x) {
            atlas.at(place.x + x, place.y + y) =
                piece.at(std::clamp(x, 0, piece.width - 1), std::clamp(y, 0, piece.height - 1));
        }
    }
}

} // namespace

Atlas pack(const std::vector<Picture>& pieces)
{
    std::optional<Arrangement> best;
    for (int width = widthStep; width <= largestSide; width += widthStep) {
        auto attempt = arrange(pieces, width);
        if (attempt && (!best || attempt->cost() < best->cost()))
            best = std::move(attempt);
    }
    // No pieces still yield an arrangement, of 0 x 0, so emptiness needs a test of its own.
    if (!best || pieces.empty())
        throw std::runtime_error("a sheet holds at least one frame and fits 4096 x 4096 pixels");

    Atlas atlas{Picture(best->width, best->height)};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const stbrp_rect& cell = best->cells[i];
        atlas.places.push_back(
            {cell.x + border, cell.y + border, pieces[i].width, pieces[i].height});
        paste(pieces[i], atlas.places.back(), atlas.picture);
    }
    return atlas;
}

} // namespace bake
