#pragma once

#include "data/DataEnemy.h"

namespace orbilune {

/// The timing of an enemy's beam: a pause, a warning, the beam, and so on for ever.
class BeamCycle {
public:
    enum class Phase { pause, warning, beam };

    explicit BeamCycle(const EnemyLaserDef& def);

    Phase phase() const { return phase_; }

    /// From the start of a warning until the beam ends or is set back.
    bool isHolding() const { return isHolding_; }

    /// One frame.
    void step();

    /// Winds the count back to before the pause. The phase stays until `goOut`.
    void setBack();
    void goOut();

private:
    int firstShootTime_;
    int warningStart_; ///< The count at which a warning, and then its beam, begins.
    int beamEnd_;
    int count_;
    Phase phase_ = Phase::pause;
    bool isHolding_ = false;
};

} // namespace orbilune
