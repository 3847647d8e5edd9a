/*
 * Counts frames towards a gun's next volley and moves it between waiting, firing and resting.
 */
#include "app/sprites/GunTimer.h"

namespace orbilune {

bool GunTimer::step(const Emitter& gun)
{
    if (time_ != countDue(gun)) {
        ++time_;
        return false;
    }

    if (state_ != State::firing) {
        state_ = State::firing;
        // Starting with the count already full makes the very next frame fire. Later volleys come
        // `shootFrequence` + 1 frames apart: with 10, every 11th.
        time_ = gun.shootFrequence;
        volleys_ = 0;
        return false;
    }

    time_ = 0;
    if (gun.firesInBursts() && ++volleys_ == gun.shootQuantity)
        state_ = State::resting;
    return true;
}

int GunTimer::countDue(const Emitter& gun) const
{
    if (state_ == State::waiting)
        return gun.shootFrequence + gun.shootFirstTime;
    return state_ == State::resting ? *gun.shootResumeTime : gun.shootFrequence;
}

} // namespace orbilune
