#pragma once

// The private parts of a node, for the files of this folder.

#include "engine/scene/Node.h"
#include "engine/scene/Placement.h"

namespace engine {

// Callbacks are shared with whoever is calling them, so that one can replace itself.

struct Node::Behaviour {
    struct RunningAction {
        Action action;
        Action::Run run;
        ActionId id;
        bool started = false;
    };

    std::vector<std::unique_ptr<RunningAction>> actions;
    int actionsRun = 0;
    std::shared_ptr<const std::function<void()>> update;
    bool wantsOnTick = false;
};

struct Node::Details {
    std::string name;
    Placement placement;
    std::shared_ptr<const TouchListener> touchListener;
    std::shared_ptr<const TouchesListener> touchesListener;
    std::function<void()> backKeyListener;
};

} // namespace engine
