/*
 * Works out where a node stands and draws what is beneath it. A change of size, anchor or
 * placement goes through applyPlacement, which may resize the node and so place its children anew.
 * Drawing hands transform, opacity and greyness down in a DrawState.
 */
#include "engine/core/Prefetch.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/NodeParts.h"

namespace engine {

void Node::setPlacement(const Placement& placement)
{
    details().placement = placement;
    placedByEdges_ = true;
    applyPlacement();
}

void Node::applyPlacement()
{
    if (!placedByEdges_ || !parent_)
        return;

    const Rect box = details_->placement.resolve(size_, parent_->size_);
    // The position is where the anchor stands: a box at 10, 100 wide, with anchor 0.5 gives 60.
    position_ = {box.x + anchor_.x * box.width, box.y + anchor_.y * box.height};
    setSize(box.size());
}

void Node::setSize(Size size)
{
    // Also ends the recursion, since applyPlacement calls back with the size it resolved.
    if (size == size_)
        return;

    size_ = size;
    // The node's own edges come first, because they may change the size that the children are
    // placed against.
    applyPlacement();
    for (const auto& child : children_)
        child->applyPlacement();
    onResize();
}

void Node::setAnchor(Vec2 anchor)
{
    anchor_ = anchor;
    applyPlacement();
}

void Node::setRotation(double degrees)
{
    if (degrees == rotation_)
        return;
    rotation_ = degrees;
    up_ = direction(degrees);
}

Transform Node::worldTransform() const
{
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

void Node::draw(DrawList& list, const DrawState& inherited) const
{
    if (!visible_ || opacity_ <= 0 || isRemoved())
        return;

    const DrawState state{inherited.transform * localTransform(),
                          inherited.opacity * (opacity_ * (1 / opaque)), inherited.grey || grey_};
    // The node's own picture is clipped too, as drawContents draws it along with the children.
    if (clipsChildren_)
        list.clipped(state.transform.apply(bounds()), [&] { drawContents(list, state); });
    else
        drawContents(list, state);
}

void Node::drawContents(DrawList& list, const DrawState& state) const
{
    // Children lie apart on the heap. Drawing one gives the memory of one further on time to come,
    // so that a layer of a thousand sprites does not wait for each in turn.
    const auto drawChild = [&](auto child) {
        prefetchAhead(child, children_.end());
        (*child)->draw(list, state);
    };
    // insertChild keeps the children sorted by z, so the second loop can go on where this one
    // stops.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        drawChild(child);
    drawSelf(list, state);
    for (; child != children_.end(); ++child)
        drawChild(child);
}

Paint Node::paint(const DrawState& state) const
{
    return {color_, state.opacity, additive_, state.grey};
}

} // namespace engine
