#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

class Texture;
struct SpriteFrame;

/// How a picture is put on the screen.
struct Paint {
    Color tint;
    double opacity = 1; ///< 0 to 1
    bool additive = false;
    bool grey = false;
};

struct Vertex {
    float x, y;
    float u, v;
    std::array<std::uint8_t, 4> color;
};

/// What a batch does with the stencil buffer, whose values count the masks that a pixel is inside.
enum class StencilUse : std::uint8_t { test, raise, lower, reset };

/// All that must be the same for two quads to share a draw call. Blending is not part of it: with
/// premultiplied colours, an additive quad is an ordinary one whose vertices have no alpha.
struct BatchState {
    const Texture* texture = nullptr; ///< None for a flat colour.
    bool grey = false;
    bool opaque = false; ///< Every quad hides what lies beneath it, so it needs no blending.
    StencilUse stencil = StencilUse::test;
    int maskDepth = 0;
    Rect clip;

    bool operator==(const BatchState&) const = default;
};

struct Batch {
    BatchState state;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

/// One frame as quads in drawing order, grouped into as few batches as that order allows. It knows
/// nothing of the graphics library, and is good until the next tick.
class DrawList {
public:
    using Quad = std::array<Vertex, 4>;

    /// Empties the list for a frame of the given visible size.
    void begin(Size visibleSize);

    /// Cuts out of the opaque pictures at the bottom of the frame what later opaque pictures hide,
    /// which the software renderer would otherwise fill twice. Call it when the frame is complete.
    void end();

    /// Whether, before `end` cut them, the upright opaque pictures at the bottom of the list filled
    /// all that it shows between them, so that nothing beneath them can be seen.
    bool coversVisibleArea() const { return coversVisibleArea_; }

    void addRect(const Transform& transform, const Rect& rect, const Paint& paint);

    /// Draws a frame at its own size, its bottom left corner at the origin.
    void addFrame(const Transform& transform, const SpriteFrame& frame, const Paint& paint);

    /// Stretches the part `source` of a frame over `target`.
    void addFramePart(const Transform& transform, const SpriteFrame& frame, const Rect& source,
                      const Rect& target, const Paint& paint);

    /// Stretches a frame over `target`, all but its caps. Caps that have no room shrink together.
    void addNineSlice(const Transform& transform, const SpriteFrame& frame, const Insets& caps,
                      const Rect& target, const Paint& paint);

    /// Calls `draw`, showing only what falls inside `rect` of the screen.
    template <class Draw>
    void clipped(const Rect& rect, Draw draw)
    {
        const Rect outer = state_.clip;
        setClip(intersection(outer, rect));
        draw();
        setClip(outer);
    }

    /// Calls `draw`, showing only what falls inside the quads of `drawMask`, or outside them when
    /// `inverted`.
    template <class DrawMask, class Draw>
    void masked(bool inverted, DrawMask drawMask, Draw draw)
    {
        beginMask(inverted);
        drawMask();
        applyMask(inverted);
        draw();
        dropMask();
    }

    Size visibleSize() const { return visibleSize_; }
    std::span<const Quad> quads() const { return quads_; }
    std::span<const Batch> batches() const { return batches_; }

private:
    void addQuad(const Transform& transform, const Rect& rect, const Texture* texture,
                 const Rect& uv, const Paint& paint);
    /// Of the texture, the corners `uvFrom` and `uvTo` go to the first and third corner.
    /// `opaquePart`: that part of the texture hides whatever lies beneath it.
    void addCorners(const std::array<Vec2, 4>& corners, const Texture* texture, Vec2 uvFrom,
                    Vec2 uvTo, const Paint& paint, bool opaquePart = false);
    void setClip(const Rect& clip);
    void setStencil(StencilUse use, int maskDepth);
    void beginMask(bool inverted);
    void applyMask(bool inverted);
    void dropMask();

    Size visibleSize_;
    bool coversVisibleArea_ = false;
    BatchState state_;
    bool stateChanged_ = true;
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
};

} // namespace engine
