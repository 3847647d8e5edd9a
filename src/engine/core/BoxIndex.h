#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

/// Finds which of some dozens of boxes hold a point, for thousands of points a frame.
///
/// The screen is cut into columns and rows, each with a bit for every box that reaches into it.
/// Most points share no bit between their column and their row, and meet no box at all. What lies
/// off the screen counts as in the nearest column or row.
class BoxIndex {
public:
    void clear()
    {
        boxes_.clear();
        columns_.fill(0);
        rows_.fill(0);
    }

    /// Boxes are numbered from 0 as they are added.
    void add(const Rect& box)
    {
        const Mask bit = Mask{1} << boxes_.size() % maskBits;
        for (std::size_t column = band(box.left()); column <= band(box.right()); ++column)
            columns_[column] |= bit;
        for (std::size_t row = band(box.bottom()); row <= band(box.top()); ++row)
            rows_[row] |= bit;
        boxes_.push_back(box);
    }

    /// Calls `visit` with the number of each box that holds the point, in rising order.
    template <class Visitor>
    void forEachAt(Vec2 point, Visitor visit) const
    {
        const Mask candidates = columns_[band(point.x)] & rows_[band(point.y)];
        for (std::size_t base = 0; candidates != 0 && base < boxes_.size(); base += maskBits) {
            for (Mask left = candidates; left != 0; left &= left - 1) {
                const std::size_t number = base + static_cast<std::size_t>(std::countr_zero(left));
                if (number < boxes_.size() && boxes_[number].contains(point))
                    visit(number);
            }
        }
    }

private:
    /// Beyond 64 boxes, several share each bit.
    using Mask = std::uint64_t;
    static constexpr std::size_t maskBits = 64;
    static constexpr std::size_t bands = 96;
    static constexpr double bandWidth = 16;

    static std::size_t band(double coordinate)
    {
        return static_cast<unsigned>(std::clamp(coordinate / bandWidth, 0.0, bands - 1.0));
    }

    std::vector<Rect> boxes_;
    std::array<Mask, bands> columns_{};
    std::array<Mask, bands> rows_{};
};

} // namespace engine
