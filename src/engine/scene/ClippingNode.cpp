/*
 * Hands the draw list two callbacks, one for the stencil and one for the children, both drawn from
 * this node's own state.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/gfx/DrawList.h"

namespace engine {

ClippingNode::ClippingNode(std::unique_ptr<Node> stencil, Shows shows)
    : stencil_(std::move(stencil)), shows_(shows)
{}

void ClippingNode::drawContents(DrawList& list, const DrawState& state) const
{
    list.masked(
        shows_ == Shows::outside, [&] { stencil_->draw(list, state); },
        [&] { Node::drawContents(list, state); });
}

} // namespace engine
