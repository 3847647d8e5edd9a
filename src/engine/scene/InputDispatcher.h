#pragma once

#include "engine/scene/Node.h"

#include <map>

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

    static void collectTopmostFirst(Node& node, const std::function<bool(const Node&)>& isOpen,
                                    std::vector<Node*>& nodes);
    static Finger claim(Node& scene, const Touch& touch);
    static void tell(const Finger& finger, Callback callback);
    static void offerTakeOver(Finger& finger);
    static void tellWatchers(TouchPhase phase, const std::vector<Finger>& fingers);
    void cancel(int id);

    std::map<int, Finger> fingers_;
};

} // namespace engine
