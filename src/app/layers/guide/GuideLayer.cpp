/*
 * Draws a dimmed screen with a framed hole, a bobbing arrow and, if asked, a tip. The constructor
 * builds the nodes once and hides them, and showGuideLayer sets the hole and then adds the tip.
 * moveHole may be called again at any time to shift everything together. Both the drawing and the
 * touch test follow hole_.
 */
#include "app/layers/guide/GuideLayer.h"

#include "app/layers/guide/GuideArt.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ClippingNode.h"

#include <algorithm>

namespace orbilune {

using namespace engine;

namespace {

// The total added to the hole, half of it on each side. A hole of 100 by 80 gets a frame of 144 by
// 122.
constexpr Size frameBorder{44, 42};
constexpr double widestTip = 420;
constexpr double narrowestTip = 260;
constexpr double tipPadding = 40;

// A unit step away from the hole, with y pointing up. Its zero component keeps the bubble centred
// on the other axis.
Vec2 outwards(GuideTip::Side side)
{
    switch (side) {
    case GuideTip::Side::left:
        return {-1, 0};
    case GuideTip::Side::right:
        return {1, 0};
    case GuideTip::Side::bottom:
        return {0, -1};
    case GuideTip::Side::top:
        break;
    }
    return {0, 1};
}

/// A bubble at the side narrows to the room that is there, so as not to cover the hole.
double widthOf(const GuideTip& tip, const Rect& hole, double screenWidth)
{
    const double side = outwards(tip.dir).x;
    if (side == 0)
        return widestTip;
    // On a screen 640 wide, a hole at x 400 and 100 wide leaves 400 on its left and 140 on its
    // right. With an offset of 20 the bubble is 380 wide on the left, but 260 on the right, the
    // least it may be.
    const double room = side < 0 ? hole.x : screenWidth - hole.x - hole.width;
    return std::clamp(room - tip.offset, narrowestTip, widestTip);
}

} // namespace

GuideLayer::GuideLayer(Game& game) : Layer(game)
{
    const Display& display = game.display;
    auto& outsideHole =
        add<ClippingNode>(guideArt::newSliced(display, "guide_yingDaoRect.png", {2, 2, 6, 6}),
                          ClippingNode::Shows::outside);
    stencil_ = &outsideHole.stencil();
    outsideHole.addChild(guideArt::newDimming(display));
    kuangSprite_ = &outsideHole.addChild(
        guideArt::newSliced(display, "guide_yindaoicon2.png", {40, 30, 10, 10}));

    arrowBase_ = &kuangSprite_->add();
    Sprite& arrowSprite = arrowBase_->addChild(display.newSprite("#guide_yindaoicon1.png"));
    arrowSprite.setAnchor(anchors::bottom);
    arrowSprite.setScale(0.8);
    arrowSprite.runAction(bob(0.3s, {0, 30}));

    setName("guidePointer");
    setTouchListener({.accepts = [this](Vec2 point) { return onTouchBegan(point); }});
    setVisible(false);
}

std::unique_ptr<GuideLayer> GuideLayer::create(Game& game)
{
    return std::make_unique<GuideLayer>(game);
}

bool GuideLayer::onTouchBegan(Vec2 location) const
{
    // The touch is brought into the layer's own coordinates, in which hole_ is kept.
    return !hole_.contains(toLocal(location));
}

void GuideLayer::showGuideLayer(Vec2 pos, Size size, const std::optional<GuideTip>& tip)
{
    setVisible(true);
    // The hole must be set before the tip is added, because the tip's width and place are worked
    // out from it.
    moveHole(Rect::around(pos, size));
    if (tip)
        addTip(*tip);
}

void GuideLayer::moveHole(const Rect& hole)
{
    hole_ = hole;
    stencil_->setPosition(hole.center());
    stencil_->setSize(hole.size());

    const Size frame{hole.width + frameBorder.width, hole.height + frameBorder.height};
    kuangSprite_->setPosition(hole.center());
    kuangSprite_->setSize(frame);
    // The arrow's base is a child of the frame, so this is the middle of the frame's top edge,
    // whatever its place on screen.
    arrowBase_->setPosition({frame.width / 2, frame.height});
    if (bubble_)
        placeTip();
}

void GuideLayer::addTip(const GuideTip& tip)
{
    tip_ = tip;
    bubble_ = addChild(guideArt::newBubble(game_.display));
    bubble_->setName("guideTip");

    // The width is settled here once. Later moves of the hole shift the bubble but do not wrap its
    // text anew.
    const double tipWidth = widthOf(tip, hole_, size().width);
    Label& text = bubble_->addChild(guideArt::newText(game_.display, tip.text), 1);
    // The wrap width has to be set before the label's height is read, since the bubble's height
    // follows from the wrapped text.
    text.setWrapWidth(tipWidth - 2 * tipPadding);
    bubble_->setSize({tipWidth, text.size().height + 2 * tipPadding});
    text.setPosition(bubble_->size().center() + Vec2{0, 5});
    placeTip();
}

void GuideLayer::placeTip()
{
    const Vec2 half = bubble_->size().center();
    // Half the hole, the gap and half the bubble add up along the chosen side. For a hole centred
    // at y 200 and 80 high, an offset of 20 and a bubble 120 high, a top tip is centred at 200 +
    // 40 + 20 + 60 = 320.
    const Vec2 beside =
        hole_.center() + outwards(tip_.dir) * (hole_.size().center() + tip_.offset + half);

    // A hole near an edge would push the words off the screen.
    bubble_->setPosition({std::clamp(beside.x, half.x, size().width - half.x),
                          std::clamp(beside.y, half.y, size().height - half.y)});
}

} // namespace orbilune
