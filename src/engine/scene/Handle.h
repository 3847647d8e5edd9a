#pragma once

#include <memory>

namespace engine {

/// Points at a node that it does not own, and can tell when that node is gone: a node counts as
/// gone from the moment at which it, or anything above it, is removed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : node_(&node), present_(node.presence()) {}

    T* get() const { return present_ && *present_ ? node_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    /// Removes the node if it is still there.
    void remove() const
    {
        if (T* node = get())
            node->removeFromParent();
    }

private:
    T* node_ = nullptr;
    std::shared_ptr<const bool> present_;
};

} // namespace engine
