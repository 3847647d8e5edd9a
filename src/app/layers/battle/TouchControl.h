#pragma once

#include "app/layers/battle/Battlefield.h"

namespace orbilune {

/// Lets one finger steer: the fighter follows its movement, and never jumps to it.
class TouchControl {
public:
    /// Where the fighter's centre may go on a screen of that size.
    static engine::Rect reach(engine::Size screen);

    explicit TouchControl(Battlefield& field) : field_(field) {}

    void handle(engine::TouchPhase phase, const engine::Touch& touch);

    /// Only a new touch steers again.
    void release() { finger_.reset(); }

private:
    void steer(engine::Vec2 offset);

    Battlefield& field_;
    std::optional<engine::Touch> finger_; ///< The one that steers, where it last did so.
};

} // namespace orbilune
