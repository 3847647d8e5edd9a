/*
 * Sums up a scene as the texts and controls that a player could see and tap. Both come from one
 * walk over the shown nodes, which cuts each box to the window and to any clipping parent.
 */
#include "harness/Look.h"

#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Label.h"

#include <algorithm>

namespace orbilune {

using namespace engine;

namespace {

using Visitor = std::function<void(Node&, const Rect& seen)>;

/// Visits what is drawn, with the part of each box that falls within `window`.
void visitShown(Node& node, const Rect& window, const Visitor& visit)
{
    // Returning here leaves out the whole subtree, not just this node.
    if (!node.isVisible() || node.opacity() <= 0)
        return;

    const Rect seen = intersection(node.worldBox(), window);
    if (seen.width > 0 && seen.height > 0)
        visit(node, seen);
    // Children of a node that doesn't clip are held to the window alone, so they count even where
    // they stick out of its box.
    for (Node* child : node.children())
        visitShown(*child, node.clipsChildren() ? seen : window, visit);
}

std::vector<std::string> textsOf(Node& root, const Rect& window)
{
    std::vector<std::string> texts;
    visitShown(root, window, [&](Node& node, const Rect&) {
        if (const auto* label = dynamic_cast<Label*>(&node))
            texts.push_back(label->text());
    });
    return texts;
}

} // namespace

Look lookAt(Node& scene)
{
    Look look{std::string(scene.name()), textsOf(scene, scene.bounds())};
    visitShown(scene, scene.bounds(), [&](Node& node, const Rect& seen) {
        if (node.name().empty() || !node.hasTouchListener())
            return;
        // Tried at the middle of the part in sight: a button 100 wide, half off the left edge, is
        // tapped at x = 25. One that gets no touch there is left out.
        const std::vector<Node*> receivers = InputDispatcher::receiversAt(scene, seen.center());
        if (std::ranges::count(receivers, &node) == 0)
            return;
        const std::vector<std::string> texts = textsOf(node, scene.bounds());
        look.controls.push_back(
            {std::string(node.name()), texts.empty() ? "" : texts[0], seen.center()});
    });
    return look;
}

} // namespace orbilune
