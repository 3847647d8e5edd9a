#include "engine/gfx/DrawList.h"

#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::array<std::uint8_t, 4> vertexColor(const Paint& paint)
{
    const auto alpha = static_cast<unsigned>(std::clamp(paint.opacity, 0.0, 1.0) * 256);
    const auto faded = [alpha](unsigned value) {
        return static_cast<std::uint8_t>(value * alpha >> 8);
    };
    return {faded(paint.tint.r), faded(paint.tint.g), faded(paint.tint.b),
            faded(paint.additive ? 0 : 255)};
}

/// Where `part` of the rectangle `from` lands when `from` is stretched over `to`.
Rect mapped(const Rect& part, const Rect& from, const Rect& to)
{
    const double across = to.width / from.width;
    const double up = to.height / from.height;
    return {to.x + (part.x - from.x) * across, to.y + (part.y - from.y) * up, part.width * across,
            part.height * up};
}

/// The four lines that cut a stretch into its two caps and its middle.
std::array<double, 4> cuts(double start, double length, double firstCap, double lastCap)
{
    const double shrink = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {start, start + firstCap * shrink, start + length - lastCap * shrink, start + length};
}

} // namespace

void DrawList::begin(Size visibleSize)
{
    visibleSize_ = visibleSize;
    state_ = {.clip = {0, 0, visibleSize.width, visibleSize.height}};
    stateChanged_ = true;
    quads_.clear();
    batches_.clear();
}

void DrawList::addRect(const Transform& transform, const Rect& rect, const Paint& paint)
{
    addQuad(transform, rect, nullptr, {}, paint);
}

void DrawList::addFrame(const Transform& transform, const SpriteFrame& frame, const Paint& paint)
{
    // Turned, the parts' corners that lie on another part's edge fall a little beside it after
    // rounding, which leaves pinholes. Small on the screen, the parts spare too few pixels to be
    // worth the draw calls that they add, since each opaque part breaks a batch in two.
    const bool upright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
    const double shownArea =
        std::abs(transform.xAxis.x * transform.yAxis.y) * frame.inked.width * frame.inked.height;
    if (frame.parts.empty() || !upright ||
        shownArea < visibleSize_.width * visibleSize_.height / 8) {
        addQuad(transform, frame.inked, frame.texture.get(), frame.uv, paint);
        return;
    }
    // Each corner is mapped on its own, so that parts that share an edge meet exactly on it.
    for (const FramePart& part : frame.parts) {
        addCorners({transform.apply(part.from), transform.apply(Vec2{part.to.x, part.from.y}),
                    transform.apply(part.to), transform.apply(Vec2{part.from.x, part.to.y})},
                   frame.texture.get(), part.uvFrom, part.uvTo, paint, part.opaque);
    }
}

void DrawList::addFramePart(const Transform& transform, const SpriteFrame& frame,
                            const Rect& source, const Rect& target, const Paint& paint)
{
    const Rect inked = intersection(source, frame.inked);
    if (inked.width > 0 && inked.height > 0 && target.width > 0 && target.height > 0) {
        addQuad(transform, mapped(inked, source, target), frame.texture.get(),
                mapped(inked, frame.inked, frame.uv), paint);
    }
}

void DrawList::addNineSlice(const Transform& transform, const SpriteFrame& frame,
                            const Insets& caps, const Rect& target, const Paint& paint)
{
    const auto fromX = cuts(0, frame.size.width, caps.left, caps.right);
    const auto fromY = cuts(0, frame.size.height, caps.bottom, caps.top);
    const auto toX = cuts(target.x, target.width, caps.left, caps.right);
    const auto toY = cuts(target.y, target.height, caps.bottom, caps.top);
    const auto cell = [](const auto& xs, const auto& ys, int column, int row) {
        return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    };

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            addFramePart(transform, frame, cell(fromX, fromY, column, row),
                         cell(toX, toY, column, row), paint);
        }
    }
}

void DrawList::addQuad(const Transform& transform, const Rect& rect, const Texture* texture,
                       const Rect& uv, const Paint& paint)
{
    const Vec2 corner = transform.apply(Vec2{rect.x, rect.y});
    const Vec2 across = transform.xAxis * rect.width;
    const Vec2 up = transform.yAxis * rect.height;
    addCorners({corner, corner + across, corner + across + up, corner + up}, texture,
               {uv.left(), uv.bottom()}, {uv.right(), uv.top()}, paint);
}

void DrawList::addCorners(const std::array<Vec2, 4>& corners, const Texture* texture, Vec2 uvFrom,
                          Vec2 uvTo, const Paint& paint, bool opaquePart)
{
    const auto [left, right] =
        std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] =
        std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    if (!Rect{left, bottom, right - left, top - bottom}.intersects(state_.clip))
        return;

    const auto color = vertexColor(paint);
    const bool opaque = color[3] == 255 && (texture == nullptr || opaquePart || texture->opaque());
    if (stateChanged_ || texture != state_.texture || paint.grey != state_.grey ||
        opaque != state_.opaque) {
        state_.texture = texture;
        state_.grey = paint.grey;
        state_.opaque = opaque;
        stateChanged_ = false;
        if (batches_.empty() || batches_.back().state != state_)
            batches_.push_back({state_, quads_.size()});
    }
    ++batches_.back().quadCount;

    const auto vertex = [color](Vec2 at, double u, double v) {
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(u),
                      static_cast<float>(v), color};
    };
    // Written in place: copying a quad that has only just been put together stalls the processor.
    Quad& quad = quads_.emplace_back();
    quad[0] = vertex(corners[0], uvFrom.x, uvFrom.y);
    quad[1] = vertex(corners[1], uvTo.x, uvFrom.y);
    quad[2] = vertex(corners[2], uvTo.x, uvTo.y);
    quad[3] = vertex(corners[3], uvFrom.x, uvTo.y);
}

void DrawList::setClip(const Rect& clip)
{
    state_.clip = clip;
    stateChanged_ = true;
}

void DrawList::setStencil(StencilUse use, int maskDepth)
{
    state_.stencil = use;
    state_.maskDepth = maskDepth;
    stateChanged_ = true;
}

void DrawList::beginMask(bool inverted)
{
    setStencil(StencilUse::raise, state_.maskDepth);
    if (inverted) {
        addRect({}, state_.clip, {});
        setStencil(StencilUse::lower, state_.maskDepth + 1);
    }
}

void DrawList::applyMask(bool inverted)
{
    setStencil(StencilUse::test, state_.maskDepth + (inverted ? 0 : 1));
}

void DrawList::dropMask()
{
    setStencil(StencilUse::reset, state_.maskDepth - 1);
    addRect({}, state_.clip, {});
    setStencil(StencilUse::test, state_.maskDepth);
}

} // namespace engine
