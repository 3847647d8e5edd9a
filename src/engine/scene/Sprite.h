#pragma once

#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows one frame, or nothing, and has that frame's size. It is anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(FramePtr frame = nullptr);

    const FramePtr& frame() const { return frame_; }
    void setFrame(const FramePtr& frame);

    /// Mirrors the picture within its box. The children stay as they are.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    /// Shows the animation's first frame now and plays it for ever.
    ActionId loop(const AnimationPtr& animation);

protected:
    void drawSelf(DrawList& list, const DrawState& state) const override;

private:
    FramePtr frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// Shows only a part of its frame, where that part would be in the whole.
class CroppedSprite : public Sprite {
public:
    using Sprite::Sprite;

    /// `part` is in the sprite's own coordinates.
    void setCrop(const Rect& part) { crop_ = part; }

protected:
    void drawSelf(DrawList& list, const DrawState& state) const override;

private:
    std::optional<Rect> crop_;
};

/// A frame stretched to the node's size, all but its caps. It is anchored at its centre.
class NineSlice : public Node {
public:
    /// With the frame's own caps.
    explicit NineSlice(FramePtr frame);

    /// `middle` is the part that stretches, its y counted from the top of the frame.
    NineSlice(FramePtr frame, const Rect& middle);

protected:
    void drawSelf(DrawList& list, const DrawState& state) const override;

private:
    FramePtr frame_;
    Insets caps_;
};

/// A box of one colour.
class ColorLayer : public Node {
public:
    /// The fill's opacity is its own: unlike the node's, it does not pass on to the children.
    ColorLayer(Color color, double fillOpacity, Size size);

protected:
    void drawSelf(DrawList& list, const DrawState& state) const override;

private:
    double fillOpacity_;
};

} // namespace engine
