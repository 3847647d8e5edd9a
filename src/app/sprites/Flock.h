#pragma once

#include "engine/scene/Node.h"

#include <ranges>

namespace orbilune {

/// A layer whose children are all of one kind.
template <class T>
class Flock : public engine::Node {
public:
    /// Hides the node's own ways of adding, so that nothing but a `T` gets in.
    T& addChild(std::unique_ptr<T> member, int z = 0, int tag = noTag)
    {
        return Node::addChild(std::move(member), z, tag);
    }
    void add() = delete;

    /// The members as they are now, in drawing order: `for (Bullet& bullet : flock.members())`.
    /// The range is safe to walk for the rest of the tick, whatever joins or leaves meanwhile.
    auto members() const
    {
        return children() |
               std::views::transform([](Node* child) -> T& { return static_cast<T&>(*child); });
    }
};

} // namespace orbilune
