/*
 * Gives a node its actions, timers, per-tick calls and listeners. The first action or update
 * creates its Behaviour and raises busyCount_ here and in every node above, so that collectBusy
 * can pass over idle branches. The nodes it gathers are the ones for advanceActions and runUpdate,
 * which use behaviour_ without testing it. Listeners are kept in Details and do not make a node
 * busy.
 */
#include "engine/core/Prefetch.h"
#include "engine/scene/Actions.h"
#include "engine/scene/NodeParts.h"

#include <utility>

namespace engine {

Node::Behaviour& Node::behaviour()
{
    if (!behaviour_) {
        behaviour_ = std::make_unique<Behaviour>();
        addBusy(1);
    }
    return *behaviour_;
}

// Ids count up from 1 in each node, so an id means something only to the node that gave it.
ActionId Node::runAction(Action action)
{
    const ActionId id{++behaviour().actionsRun};
    Behaviour::RunningAction running{std::move(action), Action::Run{*this}, id};
    // Each action has an allocation of its own: advanceActions holds a reference to one while it
    // runs, and that one may start another and make the vector grow.
    behaviour_->actions.push_back(std::make_unique<Behaviour::RunningAction>(std::move(running)));
    return id;
}

void Node::stopAction(ActionId id)
{
    for (const auto& running : behaviour().actions)
        running->run.stopped |= running->id == id;
}

// Only marks them, since the call may come from one of these actions; advanceActions erases them
// after its loop. It tests the pointer instead of calling behaviour(), or each idle node that
// leaves would become busy.
void Node::stopAllActions()
{
    if (!behaviour_)
        return;
    for (const auto& running : behaviour_->actions)
        running->run.stopped = true;
}

ActionId Node::after(Seconds wait, std::function<void()> function)
{
    return runAction(sequence(delay(wait), call(std::move(function))));
}

ActionId Node::every(Seconds interval, std::function<void()> function)
{
    // The wait comes first in each round, so the first call is one interval away.
    return runAction(forever(sequence(delay(interval), call(std::move(function)))));
}

void Node::setUpdate(std::function<void()> update)
{
    behaviour().update = std::make_shared<const std::function<void()>>(std::move(update));
}

void Node::clearUpdate()
{
    behaviour().update.reset();
}

void Node::enableOnTick()
{
    behaviour().wantsOnTick = true;
}

void Node::setTouchListener(TouchListener listener)
{
    details().touchListener = std::make_shared<const TouchListener>(std::move(listener));
}

bool Node::hasTouchListener() const
{
    return details_ && details_->touchListener;
}

void Node::setTouchesListener(TouchesListener listener)
{
    details().touchesListener = std::make_shared<const TouchesListener>(std::move(listener));
}

void Node::onBackKey(std::function<void()> listener)
{
    details().backKeyListener = std::move(listener);
}

void Node::collectBusy(std::vector<Node*>& nodes)
{
    if (behaviour_)
        nodes.push_back(this);
    // Nothing beneath is busy when the count is no more than the node's own share. With a
    // Behaviour, a count of 1 ends the walk here, while 3 means two more below.
    if (busyCount_ == (behaviour_ ? 1 : 0))
        return;
    // A layer with one busy bullet among a thousand is walked through: the counts of the ones
    // further on are asked for while this one is looked at.
    const auto last = children_.end();
    for (auto child = children_.begin(); child != last; ++child) {
        if (last - child > prefetchDistance)
            prefetch(&child[prefetchDistance]->busyCount_);
        if ((*child)->busyCount_ > 0)
            (*child)->collectBusy(nodes);
    }
}

void Node::addBusy(int busy)
{
    for (Node* node = this; node; node = node->parent_)
        node->busyCount_ += busy;
}

void Node::advanceActions()
{
    // Actions that these ones start are added behind them, and get their first turn next tick.
    auto& actions = behaviour_->actions;
    // Stage and pause are tested before each action, as the one before may have removed or paused
    // the node.
    for (std::size_t i = 0, count = actions.size(); i < count && isOnStage() && !paused_; ++i) {
        Behaviour::RunningAction& running = *actions[i];
        if (running.run.stopped)
            continue;
        if (!std::exchange(running.started, true))
            running.action->start(*this);
        if (running.action->advance(running.run, tickLength))
            running.run.stopped = true;
    }
    // Erasing waits until here so that the indices above stay true.
    std::erase_if(actions, [](const auto& running) { return running->run.stopped; });
}

void Node::runUpdate()
{
    if (behaviour_->wantsOnTick && isOnStage() && !paused_)
        onTick();
    // The copied pointer keeps the function alive while it replaces or clears itself. The tests
    // are repeated because onTick may have removed or paused the node.
    if (const auto update = behaviour_->update; update && isOnStage() && !paused_)
        (*update)();
}

} // namespace engine
