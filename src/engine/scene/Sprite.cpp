/*
 * Nodes that draw a frame whole, cropped or in nine slices, or fill their box with a colour. Those
 * with a frame take their size from it; a null frame gives an empty box and draws nothing.
 */
#include "engine/scene/Sprite.h"

#include "engine/gfx/DrawList.h"
#include "engine/scene/Actions.h"

#include <algorithm>

namespace engine {

// The base is built first, so the frame's size is read before the pointer is moved from.
Sprite::Sprite(FramePtr frame) : Node(frame ? frame->size : Size{}), frame_(std::move(frame))
{
    setAnchor(anchors::center);
}

void Sprite::setFrame(const FramePtr& frame)
{
    // Setting the same frame again keeps a size that was set by hand.
    if (frame == frame_)
        return;
    frame_ = frame;
    setSize(frame_ ? frame_->size : Size{});
}

ActionId Sprite::loop(const AnimationPtr& animation)
{
    if (!animation || animation->frames.empty())
        return {};
    // Shown at once, because the action has its first turn only in a tick.
    setFrame(animation->frames.front());
    return runAction(animateForever(animation));
}

void Sprite::drawSelf(DrawList& list, const DrawState& state) const
{
    if (!frame_)
        return;
    if (!flippedX_ && !flippedY_) {
        list.addFrame(state.transform, *frame_, paint(state));
        return;
    }

    // Flipping about the origin would leave the box, so the width or height is added back: at 40
    // wide, x becomes 40 - x.
    const Transform mirror{{flippedX_ ? -1 : 1, 0},
                           {0, flippedY_ ? -1 : 1},
                           {flippedX_ ? size().width : 0, flippedY_ ? size().height : 0}};
    list.addFrame(state.transform * mirror, *frame_, paint(state));
}

void CroppedSprite::drawSelf(DrawList& list, const DrawState& state) const
{
    const Rect part = crop_.value_or(bounds());
    if (frame())
        list.addFramePart(state.transform, *frame(), part, part, paint(state));
}

NineSlice::NineSlice(FramePtr frame) : Node(frame ? frame->size : Size{}), frame_(std::move(frame))
{
    setAnchor(anchors::center);
    if (frame_ && frame_->caps)
        caps_ = *frame_->caps;
}

NineSlice::NineSlice(FramePtr frame, const Rect& middle) : NineSlice(std::move(frame))
{
    // Turns the middle into four margins: x 10 and width 20 in a frame 50 wide leave 10 and 20.
    caps_ = {middle.x, middle.y, std::max(size().width - middle.x - middle.width, 0.0),
             std::max(size().height - middle.y - middle.height, 0.0)};
}

void NineSlice::drawSelf(DrawList& list, const DrawState& state) const
{
    if (frame_)
        list.addNineSlice(state.transform, *frame_, caps_, bounds(), paint(state));
}

ColorLayer::ColorLayer(Color color, double fillOpacity, Size size)
    : Node(size), fillOpacity_(fillOpacity)
{
    setColor(color);
}

void ColorLayer::drawSelf(DrawList& list, const DrawState& state) const
{
    Paint fill = paint(state);
    // Fades the fill alone; the node's own opacity would fade its children too.
    fill.opacity *= fillOpacity_ / opaque;
    list.addRect(state.transform, bounds(), fill);
}

} // namespace engine
