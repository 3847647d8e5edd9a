#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <span>

namespace engine {

/// Takes touches and the back key to the listeners of a scene, topmost node first.
class InputDispatcher {
public:
    void dispatch(Node& scene, const TouchEvent& event);
    static void dispatchBackKey(Node& scene);

    /// Ends every touch that is under way; the rest of it is not heard.
    void cancelAll();

    /// The nodes that would get a touch beginning at `point`, topmost first.
    static std::vector<Node*> receiversAt(Node& scene, Vec2 point);

    /// Whether a touch beginning at `point` would reach the node, or something that belongs to it.
    static bool reaches(Node& node, Vec2 point);

private:
    struct Claim {
        Handle<Node> node;
        std::shared_ptr<const TouchListener> listener;
    };

    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
        std::vector<Handle<Node>>
            watchers; ///< The nodes that hear it with the others, all at once.
    };

    using Callback = std::function<void(const Touch&)> TouchListener::*;

    /// A node that hears the touches of one event all at once, and those touches.
    struct Audience {
        Handle<Node> node;
        std::vector<Touch> touches;
    };

    /// The audiences of one event, in the room of those of an earlier one: a finger that moves
    /// is heard in every tick.
    struct Audiences {
        std::vector<Audience> each;
        std::size_t count = 0;

        /// Gives the finger's touch to each of its watchers' audiences.
        void add(const Finger& finger);
        std::span<const Audience> heard() const { return std::span(each).first(count); }
    };

    static void collectTopmostFirst(Node& node, const std::function<bool(const Node&)>& isOpen,
                                    std::vector<Node*>& nodes);
    static Finger claim(Node& scene, const Touch& touch);
    static void tell(const Finger& finger, Callback callback);
    static void offerTakeOver(Finger& finger);
    static void tellWatchers(TouchPhase phase, const Audiences& audiences);
    void cancel(int id);

    std::map<int, Finger> fingers_;
    Audiences audiences_;
};

} // namespace engine
