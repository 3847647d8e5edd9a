#include "Parts.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace bake {
namespace {

/// The side of a cell, in pixels. Smaller cells fit the ink more closely but cost more vertices.
constexpr int cellSide = 16;
constexpr int smallestArea = 128 * 128;
/// Of the area, what must be spared drawing or blending for the parts to be worth their vertices.
constexpr double leastGain = 0.2;
/// Opaque parts smaller than this share of the picture are drawn blended, since each costs a draw
/// call of its own.
constexpr double leastOpaqueShare = 1.0 / 16;

enum class Kind : std::uint8_t { clear, opaque, blended };

/// What a filtered sample taken anywhere inside the rectangle can see: its own pixels and a rim of
/// one pixel around them, where the picture's edge repeats as the sheet repeats it.
Kind kindOf(const Picture& picture, const PixelRect& cell)
{
    bool inked = false;
    bool solid = true;
    for (int y = std::max(cell.y - 1, 0); y < std::min(cell.y + cell.height + 1, picture.height);
         ++y) {
        for (int x = std::max(cell.x - 1, 0); x < std::min(cell.x + cell.width + 1, picture.width);
             ++x) {
            const std::uint32_t pixel = picture.at(x, y);
            inked = inked || pixel != 0;
            solid = solid && pixel >> 24 == 0xff;
        }
    }
    return !inked ? Kind::clear : solid ? Kind::opaque : Kind::blended;
}

int area(const PixelRect& rect)
{
    return rect.width * rect.height;
}

} // namespace

std::vector<Part> partsOf(const Picture& picture)
{
    const int total = picture.width * picture.height;
    if (total < smallestArea)
        return {};

    struct Cell {
        PixelRect rect;
        Kind kind;
    };
    std::vector<std::vector<Cell>> rows;
    int clearArea = 0;
    int opaqueArea = 0;
    for (int y = 0; y < picture.height; y += cellSide) {
        std::vector<Cell>& row = rows.emplace_back();
        for (int x = 0; x < picture.width; x += cellSide) {
            const PixelRect rect{x, y, std::min(cellSide, picture.width - x),
                                 std::min(cellSide, picture.height - y)};
            const Kind kind = kindOf(picture, rect);
            if (kind == Kind::clear)
                clearArea += area(rect);
            else if (kind == Kind::opaque)
                opaqueArea += area(rect);
            row.push_back({rect, kind});
        }
    }
    if (opaqueArea < leastOpaqueShare * total) {
        for (std::vector<Cell>& row : rows) {
            for (Cell& cell : row)
                cell.kind = cell.kind == Kind::opaque ? Kind::blended : cell.kind;
        }
        opaqueArea = 0;
    }
    // Blending an opaque pixel costs about as much again as drawing it unblended.
    if (clearArea + opaqueArea / 2 < leastGain * total)
        return {};

    // Neighbours of a kind in a row join into runs, and runs of the same span in consecutive rows
    // into one rectangle.
    std::vector<Part> parts;
    std::map<std::tuple<int, int, bool>, std::size_t> open;
    for (const std::vector<Cell>& row : rows) {
        std::map<std::tuple<int, int, bool>, std::size_t> stillOpen;
        for (std::size_t first = 0; first < row.size();) {
            const Kind kind = row[first].kind;
            std::size_t end = first + 1;
            while (end < row.size() && row[end].kind == kind)
                ++end;
            const PixelRect& left = row[first].rect;
            const PixelRect& right = row[end - 1].rect;
            first = end;
            if (kind == Kind::clear)
                continue;

            const std::tuple key{left.x, right.x + right.width, kind == Kind::opaque};
            if (const auto above = open.find(key); above != open.end()) {
                parts[above->second].rect.height += left.height;
                stillOpen[key] = above->second;
            } else {
                stillOpen[key] = parts.size();
                parts.push_back({{left.x, left.y, right.x + right.width - left.x, left.height},
                                 std::get<2>(key)});
            }
        }
        open = std::move(stillOpen);
    }
    std::ranges::stable_partition(parts, &Part::opaque);
    return parts;
}

} // namespace bake
