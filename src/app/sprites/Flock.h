#pragma once

#include "engine/core/Prefetch.h"
#include "engine/scene/Node.h"

#include <memory>

namespace orbilune {

/// A layer whose children are all of one kind.
template <class T>
class Flock : public engine::Node {
public:
    /// A list of children, seen as what they are.
    class Members {
    public:
        /// Asks for the memory of a member a few places on while this one is handled: members lie
        /// apart on the heap, and a walk over a thousand bullets would otherwise wait for each.
        struct Iterator {
            using value_type = T;
            using difference_type = std::ptrdiff_t;

            T& operator*() const { return static_cast<T&>(**place); }
            Iterator& operator++()
            {
                engine::prefetchAhead(++place, last, sizeof(T));
                return *this;
            }
            Iterator operator++(int)
            {
                const Iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const Iterator& other) const { return place == other.place; }

            Node* const* place = nullptr;
            Node* const* last = nullptr;
        };

        explicit Members(std::shared_ptr<const std::vector<Node*>> nodes) : nodes_(std::move(nodes))
        {}

        Iterator begin() const { return {nodes_->data(), pastTheEnd()}; }
        Iterator end() const { return {pastTheEnd(), pastTheEnd()}; }
        std::size_t size() const { return nodes_->size(); }
        bool empty() const { return nodes_->empty(); }
        T& operator[](std::size_t index) const { return static_cast<T&>(*nodes_->at(index)); }
        T& front() const { return (*this)[0]; }

    private:
        Node* const* pastTheEnd() const { return nodes_->data() + nodes_->size(); }

        std::shared_ptr<const std::vector<Node*>> nodes_;
    };

    /// Hides the node's own ways of adding, so that nothing but a `T` gets in.
    T& addChild(std::unique_ptr<T> member, int z = 0, int tag = noTag)
    {
        return Node::addChild(std::move(member), z, tag);
    }
    void add() = delete;

    /// The members as they are now, in drawing order: `for (Bullet& bullet : flock.members())`.
    /// The range is safe to walk for the rest of the tick, whatever joins or leaves meanwhile.
    Members members() const
    {
        if (isStale_) {
            // A list that a walk still holds stays as it is; otherwise its room is used again.
            if (members_.use_count() > 1)
                members_ = std::make_shared<std::vector<Node*>>();
            members_->clear();
            appendChildren(*members_);
            isStale_ = false;
        }
        return Members(members_);
    }

protected:
    void onChildrenChanged() override { isStale_ = true; }

private:
    /// The members as they were when last asked for, which is many times a tick.
    mutable std::shared_ptr<std::vector<Node*>> members_ = std::make_shared<std::vector<Node*>>();
    mutable bool isStale_ = true;
};

} // namespace orbilune
