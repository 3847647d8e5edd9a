#pragma once

#include "engine/core/Time.h"

#include <memory>
#include <optional>

namespace engine {

class Node;

/// Something that a node does over time. Actions.h makes them and `Node::runAction` runs them.
class Action {
public:
    /// One run of an action on a node.
    struct Run {
        Node& node;
        bool stopped = false; ///< Set as soon as it is stopped, which may be from within.
    };

    class Steps {
    public:
        virtual ~Steps() = default;

        /// Prepares a run from the beginning.
        virtual void start(Node& node) = 0;

        /// Spends up to `time`. Answers what is left of it when the action has finished.
        virtual std::optional<Seconds> advance(Run& run, Seconds time) = 0;
    };

    explicit Action(std::unique_ptr<Steps> steps) : steps_(std::move(steps)) {}

    Steps* operator->() const { return steps_.get(); }

private:
    std::unique_ptr<Steps> steps_;
};

/// Names a running action among those of its node. The default names none.
enum class ActionId {};

} // namespace engine
