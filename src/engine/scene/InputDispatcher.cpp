/*
 * Turns touch events into calls on the listeners of a scene's nodes. When a touch begins, `claim`
 * settles who hears it, and `fingers_` keeps that under the touch's id until it ends or is
 * cancelled, wherever the finger moves. Each `touchListener` is told touch by touch as `dispatch`
 * goes along, while the watchers, nodes with a `touchesListener`, are told at the end with their
 * touches gathered. Nodes are kept by handle, since a listener may remove some.
 */
#include "engine/scene/InputDispatcher.h"

#include "engine/scene/NodeParts.h"

#include <algorithm>
#include <utility>

namespace engine {

void InputDispatcher::collectTopmostFirst(Node& node,
                                          const std::function<bool(const Node&)>& isOpen,
                                          std::vector<Node*>& nodes)
{
    // A node that is not open shuts out everything below it too.
    if (!node.isOnStage() || !isOpen(node))
        return;

    // Relies on `children_` rising by z. With children at -1, 0 and 2 the order is 2, 0, the node
    // itself, then -1.
    auto child = node.children_.rbegin();
    for (; child != node.children_.rend() && (*child)->z() >= 0; ++child)
        collectTopmostFirst(**child, isOpen, nodes);
    // Only nodes with details are listed, so callers read `details_` without a check.
    if (node.details_)
        nodes.push_back(&node);
    for (; child != node.children_.rend(); ++child)
        collectTopmostFirst(**child, isOpen, nodes);
}

InputDispatcher::Finger InputDispatcher::claim(Node& scene, const Touch& touch)
{
    const auto isOpen = [point = touch.location](const Node& node) {
        return node.isVisible() &&
               (!node.clipsChildren() || node.bounds().contains(node.toLocal(point)));
    };
    std::vector<Node*> nodes;
    collectTopmostFirst(scene, isOpen, nodes);

    Finger finger{touch};
    const Node* swallower = nullptr;
    for (Node* node : nodes) {
        if (node->details_->touchesListener)
            finger.watchers.emplace_back(*node);

        const auto& listener = node->details_->touchListener;
        // Once a node has swallowed the touch, only an ancestor of it that can take over still
        // gets a claim, as a scrolling area around a button would.
        if (!listener || (swallower && !(listener->takesOver && node->isAncestorOf(*swallower))))
            continue;
        // A node that does not accept the touch cannot swallow it either, so the nodes behind
        // still get their chance.
        if (listener->accepts && !listener->accepts(touch.location))
            continue;
        finger.claims.push_back({*node, listener});
        if (listener->swallows && !swallower)
            swallower = node;
    }
    // A swallowed touch is kept from all watchers, even those in front of the swallower.
    if (swallower)
        finger.watchers.clear();
    return finger;
}

std::vector<Node*> InputDispatcher::receiversAt(Node& scene, Vec2 point)
{
    std::vector<Node*> nodes;
    // `claim` stores nothing, so the fingers under way are untouched, though `accepts` is asked as
    // for a real touch.
    for (const Claim& claimed : claim(scene, {0, point}).claims)
        nodes.push_back(claimed.node.get());
    return nodes;
}

bool InputDispatcher::reaches(Node& node, Vec2 point)
{
    Node* scene = &node;
    while (scene->parent())
        scene = scene->parent();
    return std::ranges::any_of(receiversAt(*scene, point), [&](const Node* receiver) {
        return receiver == &node || node.isAncestorOf(*receiver);
    });
}

void InputDispatcher::tell(const Finger& finger, Callback callback)
{
    for (const Claim& claimed : finger.claims) {
        // The handle is tested right before each call, since a listener told earlier in this loop
        // may have removed the node.
        if (const auto& function = (*claimed.listener).*callback; function && claimed.node)
            function(finger.touch);
    }
}

void InputDispatcher::offerTakeOver(Finger& finger)
{
    // Claims are topmost first, so the topmost node that wants the touch wins it.
    const auto taker = std::ranges::find_if(finger.claims, [&](const Claim& claimed) {
        return claimed.node && claimed.listener->takesOver &&
               claimed.listener->takesOver(finger.touch);
    });
    if (taker == finger.claims.end())
        return;

    // Set aside before the others are told, so that the taker does not hear `cancelled` itself.
    Claim kept = std::move(*taker);
    finger.claims.erase(taker);
    tell(finger, &TouchListener::cancelled);
    finger.claims = {std::move(kept)};
}

void InputDispatcher::Audiences::add(const Finger& finger)
{
    for (const Handle<Node>& watcher : finger.watchers) {
        // Looks only at the first `count` entries; those beyond are leftovers of an earlier event,
        // kept for their memory.
        const auto known = std::ranges::find(
            heard(), watcher.get(), [](const Audience& audience) { return audience.node.get(); });
        if (known != heard().end()) {
            each[static_cast<std::size_t>(known - heard().begin())].touches.push_back(finger.touch);
            continue;
        }
        if (count == each.size())
            each.emplace_back();
        Audience& audience = each[count++];
        audience.node = watcher;
        audience.touches.assign(1, finger.touch);
    }
}

void InputDispatcher::tellWatchers(TouchPhase phase, const Audiences& audiences)
{
    for (const Audience& audience : audiences.heard()) {
        Node* node = audience.node.get();
        if (!node || !node->isOnStage())
            continue;
        // A copy, for the listener may remove or replace itself while it runs.
        const auto listener = node->details_->touchesListener;
        (*listener)(phase, audience.touches);
    }
}

void InputDispatcher::dispatch(Node& scene, const TouchEvent& event)
{
    // An event sent by a listener finds no room here, and makes its own.
    Audiences audiences = std::exchange(audiences_, {});
    audiences.count = 0;
    for (const Touch& touch : event.touches) {
        if (event.phase == TouchPhase::began) {
            // An id that begins again without having ended has its old touch cancelled first.
            cancel(touch.id);
            fingers_[touch.id] = claim(scene, touch);
        }
        const auto found = fingers_.find(touch.id);
        // The later events of a touch that was cancelled midway find no finger and are dropped.
        if (found == fingers_.end())
            continue;

        Finger& finger = found->second;
        finger.touch = touch;
        // Must come before the switch, which takes an ended or cancelled finger out of the map.
        audiences.add(finger);
        switch (event.phase) {
        case TouchPhase::began:
            tell(finger, &TouchListener::began);
            offerTakeOver(finger);
            break;
        case TouchPhase::moved:
            // Asked before `moved` is told, so that the nodes that lose the touch hear `cancelled`
            // in place of this move.
            offerTakeOver(finger);
            tell(finger, &TouchListener::moved);
            break;
        case TouchPhase::ended:
            // Out of the map before the listeners run, so that one that calls `cancelAll` does not
            // end this touch twice.
            tell(fingers_.extract(found).mapped(), &TouchListener::ended);
            break;
        case TouchPhase::cancelled:
            tell(fingers_.extract(found).mapped(), &TouchListener::cancelled);
            break;
        }
    }
    tellWatchers(event.phase, audiences);
    audiences_ = std::move(audiences);
}

void InputDispatcher::cancel(int id)
{
    if (const auto entry = fingers_.extract(id)) {
        tell(entry.mapped(), &TouchListener::cancelled);
        Audiences audiences;
        audiences.add(entry.mapped());
        tellWatchers(TouchPhase::cancelled, audiences);
    }
}

void InputDispatcher::cancelAll()
{
    // Starts from the front each time, since the listeners that `cancel` calls may change the map.
    while (!fingers_.empty())
        cancel(fingers_.begin()->first);
}

void InputDispatcher::dispatchBackKey(Node& scene)
{
    std::vector<Node*> nodes;
    collectTopmostFirst(scene, &Node::isVisible, nodes);
    const auto heard = std::ranges::find_if(
        nodes, [](const Node* node) { return bool(node->details_->backKeyListener); });
    if (heard != nodes.end()) {
        // A copy, for the listener may remove its own node.
        const std::function<void()> listener = (*heard)->details_->backKeyListener;
        listener();
    }
}

} // namespace engine
