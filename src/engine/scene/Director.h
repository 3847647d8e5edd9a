#pragma once

#include "engine/scene/InputDispatcher.h"

#include <cstdint>

namespace engine {

/// Runs one scene at a time: ticks it, hands it its input, draws it, and fades to the next.
class Director {
public:
    explicit Director(Size visibleSize) : visibleSize_(visibleSize) {}

    Size visibleSize() const { return visibleSize_; }

    /// Nothing before the first scene. During a fade it is the scene that can be seen.
    Node* runningScene() const { return scene_.get(); }

    /// The first scene enters at once. A later one waits until the running scene has faded to
    /// black, half way through `fade`; a scene that is still waiting is dropped for it.
    void runScene(std::unique_ptr<Node> scene, Seconds fade);

    /// No input is delivered during a fade.
    bool isFading() const { return next_ || darkness_ > 0; }

    void tick();
    /// The ticks run so far. A node that joins the running scene during one hears every tick after
    /// it, so what changes only with time can be worked out from this count when it is needed,
    /// rather than counted by each node.
    std::uint64_t ticks() const { return ticks_; }
    /// Destroys the nodes that have been removed, as the end of a tick does. Not for a node's own
    /// call, which its caller may outlive.
    void sweep();
    void touch(const TouchEvent& event);
    void backKey();
    void draw(DrawList& list) const;

    /// Asks the main loop to stop.
    void end() { hasEnded_ = true; }
    bool hasEnded() const { return hasEnded_; }

    /// Gives the running scene its exit calls and destroys it.
    void shutDown();

private:
    void advanceFade();

    Size visibleSize_;
    std::unique_ptr<Node> scene_;
    std::unique_ptr<Node> next_;
    int halfFadeTicks_ = 1;
    std::uint64_t ticks_ = 0;
    int darkness_ = 0; ///< From 0 to `halfFadeTicks_`, which is black.
    bool hasEnded_ = false;
    InputDispatcher input_;
    std::vector<Node*> busy_;
};

} // namespace engine
