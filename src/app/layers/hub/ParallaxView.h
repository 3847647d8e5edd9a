#pragma once

#include "engine/scene/Node.h"

namespace orbilune {

/// Planes that follow a finger up and down, each at its own pace, and coast on after a flick. It
/// hears the touches that nothing has swallowed.
class ParallaxView : public engine::Node {
public:
    ParallaxView();

    /// The plane moves `pace` units for each of the finger's, and sinks `travel` units at most.
    void addPlane(std::unique_ptr<engine::Node> plane, double pace, double travel);

    /// Shows what lies `height` up a plane of pace 1 at the bottom of the screen, or comes as near
    /// to it as each plane's ends allow.
    void jumpTo(double height);

    void setLocked(bool locked) { isLocked_ = locked; }

private:
    struct Plane {
        engine::Node& node;
        double pace;
        double travel;
        double grabbedAt = 0; ///< Its offset when the finger came down.

        double offset() const { return node.position().y; }
        void moveTo(double offset) const;
    };

    struct Drag {
        engine::Touch press;
        int ticks = 0;
    };

    void hear(engine::TouchPhase phase, const engine::Touch& touch);
    void grab(const engine::Touch& touch);
    void fling(double speed);

    std::vector<Plane> planes_;
    std::optional<Drag> drag_;
    bool isLocked_ = false;
};

} // namespace orbilune
