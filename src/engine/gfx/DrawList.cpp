/*
 * Gathers a frame's quads in drawing order and opens a new batch when a quad needs a state other
 * than the last batch's. The add functions all end in addCorners, which drops what lies outside
 * the clip; changes of clip and stencil only mark the state, and take effect with the next quad
 * that is kept. When the frame is complete, `end` cuts the first batch's quads around later opaque
 * ones and moves the other batches along. `begin` has to come first in each frame, as it sets the
 * clip that quads are tested against.
 */
#include "engine/gfx/DrawList.h"

#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/Texture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

std::array<std::uint8_t, 4> vertexColor(const Paint& paint)
{
    // Full opacity gives 256, so that the shift by 8 returns each value unchanged. At opacity 0.5
    // the factor is 128, and 255 becomes 127.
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
    // Caps of 30 and 10 in a length of 20 shrink by half, to 15 and 5. The cuts are then 0, 15, 15
    // and 20, and the middle has no width.
    const double shrink = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {start, start + firstCap * shrink, start + length - lastCap * shrink, start + length};
}

/// The corners of an upright quad: `from` is its first corner and `to` its third.
struct Upright {
    Vertex from;
    Vertex to;
};

std::optional<Upright> uprightOf(const DrawList::Quad& quad)
{
    // Slanted quads fail here, and so do those turned by a quarter, whose first side runs up. A
    // quad without width or height is refused as well, because `piece` divides by both.
    if (quad[0].x != quad[3].x || quad[1].x != quad[2].x || quad[0].y != quad[1].y ||
        quad[2].y != quad[3].y || quad[0].x == quad[1].x || quad[0].y == quad[3].y)
        return std::nullopt;
    return Upright{quad[0], quad[2]};
}

struct Box {
    float left, bottom, right, top;

    bool overlaps(const Box& other) const
    {
        // Strict comparisons: boxes that merely share an edge do not overlap, so cutting them
        // yields no empty pieces.
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

Box boxOf(const Upright& quad)
{
    // A mirrored quad starts at its right or top, so the sides are sorted here.
    const auto [left, right] = std::minmax(quad.from.x, quad.to.x);
    const auto [bottom, top] = std::minmax(quad.from.y, quad.to.y);
    return {left, bottom, right, top};
}

/// The part `box` of an upright quad, its texture coordinates in proportion.
DrawList::Quad piece(const Upright& quad, const Box& box)
{
    const auto u = [&](float x) {
        // Where x runs from 0 to 100 and u from 0 to 0.5, a cut at x = 25 gets u = 0.125.
        return static_cast<float>(quad.from.u + (static_cast<double>(x) - quad.from.x) /
                                                    (static_cast<double>(quad.to.x) - quad.from.x) *
                                                    (static_cast<double>(quad.to.u) - quad.from.u));
    };
    const auto v = [&](float y) {
        return static_cast<float>(quad.from.v + (static_cast<double>(y) - quad.from.y) /
                                                    (static_cast<double>(quad.to.y) - quad.from.y) *
                                                    (static_cast<double>(quad.to.v) - quad.from.v));
    };
    // In the quad's own turn of corners, so that a mirrored quad stays mirrored.
    const bool leftFirst = quad.from.x < quad.to.x;
    const bool bottomFirst = quad.from.y < quad.to.y;
    const float x0 = leftFirst ? box.left : box.right;
    const float x1 = leftFirst ? box.right : box.left;
    const float y0 = bottomFirst ? box.bottom : box.top;
    const float y1 = bottomFirst ? box.top : box.bottom;
    // One colour serves for all corners, as addCorners gives the four the same.
    const auto color = quad.from.color;
    return {Vertex{x0, y0, u(x0), v(y0), color}, Vertex{x1, y0, u(x1), v(y0), color},
            Vertex{x1, y1, u(x1), v(y1), color}, Vertex{x0, y1, u(x0), v(y1), color}};
}

/// What is left of `box` outside `hole`, in at most four boxes.
void cutOut(const Box& box, const Box& hole, std::vector<Box>& left)
{
    // The two boxes must overlap. The pieces below and above take the full width, and those at the
    // sides only the height in common, so no two pieces overlap. A 100 by 100 box with a hole from
    // 40 to 60 both ways leaves two pieces of 100 by 40 and two of 40 by 20. A hole that contains
    // the box leaves nothing.
    const float bottom = std::max(box.bottom, hole.bottom);
    const float top = std::min(box.top, hole.top);
    if (box.bottom < hole.bottom)
        left.push_back({box.left, box.bottom, box.right, hole.bottom});
    if (hole.top < box.top)
        left.push_back({box.left, hole.top, box.right, box.top});
    if (box.left < hole.left)
        left.push_back({box.left, bottom, hole.left, top});
    if (hole.right < box.right)
        left.push_back({hole.right, bottom, box.right, top});
}

/// Whether the upright ones among `quads` together cover `area`, such as the tiles of a
/// scrolling background, of which no one alone fills the screen.
bool covers(std::span<const DrawList::Quad> quads, const Box& area)
{
    // Holds what is still bare. On an area 200 wide, a full-height tile from 0 to 120 leaves the
    // stretch from 120 to 200, and the next tile, from 120 to 240, leaves nothing.
    std::vector<Box> uncovered{area};
    std::vector<Box> left;
    for (const DrawList::Quad& quad : quads) {
        const auto upright = uprightOf(quad);
        if (!upright)
            continue;
        const Box box = boxOf(*upright);
        left.clear();
        for (const Box& part : uncovered) {
            if (part.overlaps(box))
                cutOut(part, box, left);
            else
                left.push_back(part);
        }
        std::swap(uncovered, left);
        if (uncovered.empty())
            return true;
        // A screen left in this many pieces is not going to be covered.
        if (uncovered.size() > 64)
            return false;
    }
    return false;
}

} // namespace

void DrawList::begin(Size visibleSize)
{
    visibleSize_ = visibleSize;
    coversVisibleArea_ = false;
    state_ = {.clip = {0, 0, visibleSize.width, visibleSize.height}};
    // Forces the first quad to open a batch. Without it, a quad that matches the default state
    // would be counted in a batch that does not exist.
    stateChanged_ = true;
    quads_.clear();
    batches_.clear();
}

void DrawList::end()
{
    if (batches_.empty())
        return;
    const Batch& first = batches_.front();
    const Box visible{0, 0, static_cast<float>(visibleSize_.width),
                      static_cast<float>(visibleSize_.height)};
    // Comparing sizes is enough: `clipped` only narrows the clip that `begin` set, so one as large
    // as the screen is the whole screen.
    const auto drawsFreely = [&](const BatchState& state) {
        return state.opaque && state.stencil == StencilUse::test && state.maskDepth == 0 &&
               state.clip.width >= visibleSize_.width && state.clip.height >= visibleSize_.height;
    };
    if (!drawsFreely(first.state))
        return;
    coversVisibleArea_ =
        covers(std::span(quads_).subspan(first.firstQuad, first.quadCount), visible);

    // Holes smaller than this cost more in vertices than they spare in pixels.
    constexpr float smallestHole = 32;
    std::vector<Box> holes;
    // These quads are all drawn after the first batch, so an opaque one hides the first batch
    // wherever it lies. Quads within the first batch do not cut each other.
    for (const Batch& batch : std::span(batches_).subspan(1)) {
        if (!drawsFreely(batch.state))
            continue;
        for (const Quad& quad : std::span(quads_).subspan(batch.firstQuad, batch.quadCount)) {
            const auto upright = uprightOf(quad);
            // A quad that is not upright gets an empty box, which fails the size test below.
            const Box box = upright ? boxOf(*upright) : Box{};
            if (box.right - box.left >= smallestHole && box.top - box.bottom >= smallestHole)
                holes.push_back(box);
        }
    }
    if (holes.empty())
        return;

    // Too many pieces cost the processor more than they spare the renderer.
    constexpr std::size_t mostPieces = 256;
    std::vector<Quad> cut;
    for (const Quad& quad : std::span(quads_).subspan(first.firstQuad, first.quadCount)) {
        const auto upright = uprightOf(quad);
        if (!upright) {
            cut.push_back(quad);
            continue;
        }
        std::vector<Box> pieces{boxOf(*upright)};
        for (const Box& hole : holes) {
            std::vector<Box> left;
            for (const Box& box : pieces) {
                if (box.overlaps(hole))
                    cutOut(box, hole, left);
                else
                    left.push_back(box);
            }
            // `pieces` still holds the state before this hole, which draws the same picture with
            // more filled twice. The remaining holes are skipped for this quad.
            if (left.size() > mostPieces)
                break;
            pieces = std::move(left);
        }
        for (const Box& box : pieces)
            cut.push_back(piece(*upright, box));
    }

    // Signed, because quads that are wholly hidden leave no pieces. If 3 quads become 7, a batch
    // that began at 3 begins at 7; if they become 1, it begins at 1.
    const auto added =
        static_cast<std::ptrdiff_t>(cut.size()) - static_cast<std::ptrdiff_t>(first.quadCount);
    quads_.erase(quads_.begin() + static_cast<std::ptrdiff_t>(first.firstQuad),
                 quads_.begin() + static_cast<std::ptrdiff_t>(first.firstQuad + first.quadCount));
    quads_.insert(quads_.begin() + static_cast<std::ptrdiff_t>(first.firstQuad), cut.begin(),
                  cut.end());
    // `first` refers to this same batch, so its count may change only after the old quads have
    // been erased by it. The new count can be zero.
    batches_.front().quadCount = cut.size();
    for (Batch& batch : std::span(batches_).subspan(1))
        batch.firstQuad =
            static_cast<std::size_t>(static_cast<std::ptrdiff_t>(batch.firstQuad) + added);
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
    // Mirroring makes an axis negative, hence the absolute value. On a screen of 960 by 640 the
    // limit is 76800: a frame inked 400 by 300 is drawn in parts at scale 1, with 120000, and
    // whole at scale 0.5, with 30000.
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
    // Only the inked part of a frame has a place in its texture, so the empty margin is left out
    // of the target in proportion. If a source from 0 to 100 goes to a target from 0 to 200 and
    // the ink starts at 20, the quad starts at 40. The test below also keeps `mapped` from
    // dividing by zero.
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
    // The same caps cut the frame and the target, so the caps keep their size: with caps of 10, a
    // target 100 wide is cut at 0, 10, 90 and 100, whatever the frame's width.
    const auto toX = cuts(target.x, target.width, caps.left, caps.right);
    const auto toY = cuts(target.y, target.height, caps.bottom, caps.top);
    const auto cell = [](const auto& xs, const auto& ys, int column, int row) {
        return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    };

    // Row 0 is the bottom one. Cells without width or height, as with a cap of zero, are dropped
    // by addFramePart.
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
    // The corners go round from the rectangle's bottom left by way of its bottom right. uprightOf
    // and `piece` rely on this order.
    const Vec2 corner = transform.apply(Vec2{rect.x, rect.y});
    const Vec2 across = transform.xAxis * rect.width;
    const Vec2 up = transform.yAxis * rect.height;
    addCorners({corner, corner + across, corner + across + up, corner + up}, texture,
               {uv.left(), uv.bottom()}, {uv.right(), uv.top()}, paint);
}

void DrawList::addCorners(const std::array<Vec2, 4>& corners, const Texture* texture, Vec2 uvFrom,
                          Vec2 uvTo, const Paint& paint, bool opaquePart)
{
    // For a slanted quad this tests the box around it, which may keep one that just misses the
    // clip but drops none that shows.
    const auto [left, right] =
        std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] =
        std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    if (!Rect{left, bottom, right - left, top - bottom}.intersects(state_.clip))
        return;

    const auto color = vertexColor(paint);
    // Alpha is 255 only at full opacity, since a factor of 255 already fades it to 254, and it is
    // 0 for additive paint. Neither faded nor additive quads therefore count as opaque.
    const bool opaque = color[3] == 255 && (texture == nullptr || opaquePart || texture->opaque());
    if (stateChanged_ || texture != state_.texture || paint.grey != state_.grey ||
        opaque != state_.opaque) {
        state_.texture = texture;
        state_.grey = paint.grey;
        state_.opaque = opaque;
        stateChanged_ = false;
        // A clip or stencil that was set and put back with no quad kept in between leaves the
        // state as it was, and the last batch goes on.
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
    // At depth 0 a plain mask draws its quads with `raise` at 0. An inverted one first raises the
    // whole clip, and its quads then go in with `lower` at 1, so that only what lies outside them
    // stays counted.
    setStencil(StencilUse::raise, state_.maskDepth);
    if (inverted) {
        addRect({}, state_.clip, {});
        setStencil(StencilUse::lower, state_.maskDepth + 1);
    }
}

void DrawList::applyMask(bool inverted)
{
    // An inverted mask has already stored the deeper value in beginMask, so from depth 0 both
    // kinds test at 1.
    setStencil(StencilUse::test, state_.maskDepth + (inverted ? 0 : 1));
}

void DrawList::dropMask()
{
    // This call stores the outer depth, which the last one passes on unchanged: 1 becomes 0 and
    // stays 0. The rectangle in between must span the clip that the mask was drawn under, or
    // counts would remain for later masks.
    setStencil(StencilUse::reset, state_.maskDepth - 1);
    addRect({}, state_.clip, {});
    setStencil(StencilUse::test, state_.maskDepth);
}

} // namespace engine
