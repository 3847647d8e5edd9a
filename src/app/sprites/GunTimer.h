#pragma once

#include "data/WeaponSet.h"

namespace orbilune {

/// Says in which frames a gun fires: a first wait, then bursts of volleys with rests between them.
class GunTimer {
public:
    explicit GunTimer(const Emitter& gun) : time_(gun.time) {}

    /// One frame. True when the gun fires a volley in it.
    bool step(const Emitter& gun);

    /// From the first volley of a burst until its last.
    bool isMidBurst() const { return state_ == State::firing && volleys_ > 0; }

private:
    enum class State { waiting, firing, resting };

    int countDue(const Emitter& gun) const;

    State state_ = State::waiting;
    int time_;
    int volleys_ = 0; ///< Of the current burst.
};

} // namespace orbilune
