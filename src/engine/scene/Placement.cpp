/*
 * Resolves each axis by itself, then adds the offset, which moves the box without changing its
 * size.
 */
#include "engine/scene/Placement.h"

#include <algorithm>

namespace engine {
namespace {

struct Span {
    double start;
    double length;
};

// In a parent of 100, a box of 30 starts at 60 with 10 after it, and at 35 with neither edge.
Span resolveAxis(std::optional<double> before, std::optional<double> after, double own,
                 double parent)
{
    if (before && after)
        return {*before, std::max(parent - *before - *after, 0.0)};
    if (after)
        return {parent - *after - own, own};
    return {before.value_or((parent - own) / 2), own};
}

} // namespace

Rect Placement::resolve(Size own, Size parent) const
{
    const Span across = resolveAxis(left, right, own.width, parent.width);
    const Span up = resolveAxis(bottom, top, own.height, parent.height);
    return {across.start + offset.x, up.start + offset.y, across.length, up.length};
}

} // namespace engine
