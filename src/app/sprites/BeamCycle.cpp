/*
 * Moves an enemy's beam through its phases with one frame counter, which `step` compares with
 * marks worked out from the laser's definition.
 */
#include "app/sprites/BeamCycle.h"

namespace orbilune {
namespace {

constexpr int warningFrames = 120;

} // namespace

// The count starts at `shootFrequence`, so the first pause lasts `firstShootTime` frames, and a
// later one that starts from `firstShootTime` lasts `shootFrequence`. With 60 and 100 the warning
// mark is 160: the first pause takes 60 frames, the next 100.
BeamCycle::BeamCycle(const EnemyLaserDef& def)
    : firstShootTime_(def.firstShootTime),
      warningStart_(def.firstShootTime + def.shootFrequence),
      beamEnd_(warningStart_ + def.delay),
      count_(def.shootFrequence)
{}

void BeamCycle::step()
{
    if (phase_ == Phase::pause && count_ >= warningStart_) {
        // A short pause may be over before a beam that was cut has gone out.
        count_ = warningStart_;
        phase_ = Phase::warning;
        isHolding_ = true;
    } else if (phase_ == Phase::warning && count_ == warningStart_ + warningFrames) {
        phase_ = Phase::beam;
        count_ = warningStart_;
    } else if (phase_ == Phase::beam && count_ == beamEnd_) {
        goOut();
        count_ = firstShootTime_;
    }
    ++count_;
}

void BeamCycle::setBack()
{
    count_ -= beamEnd_ - firstShootTime_;
    if (count_ < 0)
        count_ = firstShootTime_;
    isHolding_ = false;
}

void BeamCycle::goOut()
{
    phase_ = Phase::pause;
    isHolding_ = false;
}

} // namespace orbilune
