#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"
#include "engine/gfx/Texture.h"

#include <optional>
#include <vector>

namespace engine {

/// A rectangle of a frame that must be drawn, by its bottom left and top right corners. They are
/// kept as such, and not as a size, so that parts that meet share their edges to the last bit.
struct FramePart {
    Vec2 from;
    Vec2 to;
    Vec2 uvFrom; ///< Where the corners lie in the texture.
    Vec2 uvTo;
    bool opaque = false; ///< Hides what lies beneath it, so it needs no blending.
};

/// One picture of a sheet, measured in design units.
struct SpriteFrame {
    /// The whole of `texture`, one pixel to a unit.
    static SpriteFrame whole(TexturePtr texture);

    TexturePtr texture;
    Size size;
    Rect inked; ///< The part of the frame that the texture holds; the rest is clear.
    Rect uv; ///< Where `inked` lies in the texture. Rows run downwards, so its height is negative.
    std::optional<Insets> caps; ///< For a 9-slice, the borders that are not stretched.
    /// When there are any, what of `inked` must be drawn, opaque parts first: the rest is clear.
    std::vector<FramePart> parts;
};

/// Texture coordinates for a rectangle of pixels whose y counts from the top.
Rect toUv(const Rect& pixels, const Texture& texture);

using FramePtr = std::shared_ptr<const SpriteFrame>;

struct Animation {
    std::vector<FramePtr> frames;
    Seconds frameTime{};

    Seconds duration() const { return frameTime * static_cast<double>(frames.size()); }
};

using AnimationPtr = std::shared_ptr<const Animation>;

} // namespace engine
