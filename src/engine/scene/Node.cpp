// A node's place in the tree and its life. Geometry and drawing are in NodeGeometry.cpp, time and
// listeners in NodeBehaviour.cpp.

#include "engine/core/Prefetch.h"
#include "engine/scene/NodeParts.h"

#include <algorithm>

namespace engine {

Node::Node() = default;

Node::Node(Size size) : size_(size) {}

Node::~Node()
{
    if (presence_)
        *presence_ = false;
}

Node::Details& Node::details() const
{
    if (!details_)
        details_ = std::make_unique<Details>();
    return *details_;
}

std::shared_ptr<const bool> Node::presence() const
{
    if (!presence_)
        presence_ = std::make_shared<bool>(!isRemoved());
    return presence_;
}

std::string_view Node::name() const
{
    return details_ ? details_->name : std::string_view{};
}

void Node::setName(std::string_view name)
{
    details().name = name;
}

void Node::adopt(std::unique_ptr<Node> child, int z, int tag)
{
    Node& added = *child;
    added.parent_ = this;
    added.z_ = z;
    if (tag != noTag)
        added.tag_ = tag;
    insertChild(std::move(child));
    addBusy(added.busyCount_);
    onChildrenChanged();
    added.applyPlacement();

    if (added.needsSweep_)
        markForSweep();
    if (life_ == Life::onStage)
        added.enter();
    else if (life_ != Life::offStage)
        added.removeFromParent();
}

void Node::insertChild(std::unique_ptr<Node> child)
{
    auto place = children_.end();
    while (place != children_.begin() && place[-1]->z_ > child->z_)
        --place;
    children_.insert(place, std::move(child));
}

void Node::setZ(int z)
{
    z_ = z;
    if (!parent_)
        return;

    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_->insertChild(std::move(self));
    parent_->onChildrenChanged();
}

void Node::removeFromParent()
{
    if (!parent_)
        return;
    leave();
    parent_->markForSweep();
}

// NOLINTBEGIN(readability-make-member-function-const): the children are a part of the node.
void Node::removeAllChildren()
{
    for (Node* child : children())
        child->removeFromParent();
}

void Node::removeChildByTag(int tag)
{
    if (Node* child = childByTag(tag))
        child->removeFromParent();
}
// NOLINTEND(readability-make-member-function-const)

std::vector<Node*> Node::children() const
{
    std::vector<Node*> present;
    present.reserve(children_.size());
    appendChildren(present);
    return present;
}

void Node::appendChildren(std::vector<Node*>& present) const
{
    for (const auto& child : children_) {
        if (!child->isRemoved())
            present.push_back(child.get());
    }
}

bool Node::hasChildren() const
{
    return !std::ranges::all_of(children_, &Node::isRemoved);
}

Node* Node::childByTag(int tag) const
{
    for (const auto& child : children_) {
        if (child->tag_ == tag && !child->isRemoved())
            return child.get();
    }
    return nullptr;
}

Node* Node::findByName(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    std::vector<Node*> queue = children();
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Node* node = queue[next];
        if (node->name() == path.substr(0, slash))
            return slash == std::string_view::npos ? node
                                                   : node->findByName(path.substr(slash + 1));
        std::ranges::copy(node->children(), std::back_inserter(queue));
    }
    return nullptr;
}

bool Node::isAncestorOf(const Node& other) const
{
    return other.parent_ && (other.parent_ == this || isAncestorOf(*other.parent_));
}

bool Node::isShown() const
{
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::enter()
{
    if (life_ != Life::offStage)
        return;

    life_ = Life::onStage;
    for (Node* child : children())
        child->enter();
    if (life_ == Life::onStage)
        onEnter();
}

void Node::leave()
{
    if (life_ == Life::leaving || life_ == Life::removed)
        return;

    const bool wasOnStage = life_ == Life::onStage;
    life_ = Life::leaving;
    for (Node* child : children())
        child->leave();
    if (wasOnStage)
        onExit();

    life_ = Life::removed;
    if (parent_)
        parent_->onChildrenChanged();
    stopAllActions();
    if (presence_)
        *presence_ = false;
}

void Node::markForSweep()
{
    for (Node* node = this; node && !node->needsSweep_; node = node->parent_)
        node->needsSweep_ = true;
}

void Node::sweep()
{
    if (!needsSweep_)
        return;

    needsSweep_ = false;
    int busyGone = 0;
    // A layer of bullets loses some each tick, and holds none that need a sweep of their own:
    // what is left is seen to in the same walk, so that it is not visited a second time.
    bool belowNeedsSweep = false;
    // Keeps the ones that stay, in order, destroying each removed one as a later one takes its
    // place and the rest at the end, as `std::erase_if` does.
    const auto last = children_.end();
    auto kept = children_.begin();
    for (auto child = children_.begin(); child != last; ++child) {
        if (last - child > prefetchDistance)
            prefetch(&child[prefetchDistance]->life_);
        if ((*child)->isRemoved()) {
            busyGone += (*child)->busyCount_;
            continue;
        }
        belowNeedsSweep |= (*child)->needsSweep_;
        if (kept != child)
            *kept = std::move(*child);
        ++kept;
    }
    children_.erase(kept, last);
    addBusy(-busyGone);
    // A node that went with the removed ones may have removed another on its way, which marks
    // this one afresh.
    if (!belowNeedsSweep && !needsSweep_)
        return;
    for (const auto& child : children_) {
        if (child->needsSweep_)
            child->sweep();
    }
}

} // namespace engine
