#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil's quads lie or, when inverted, only where they do not.
class ClippingNode : public Node {
public:
    enum class Shows { inside, outside };

    ClippingNode(std::unique_ptr<Node> stencil, Shows shows);

    /// It is placed as a child is, but is never seen and never runs.
    Node& stencil() const { return *stencil_; }

protected:
    void drawContents(DrawList& list, const DrawState& state) const override;

private:
    std::unique_ptr<Node> stencil_;
    Shows shows_;
};

} // namespace engine
