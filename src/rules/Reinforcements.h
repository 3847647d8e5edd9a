#pragma once

#include "data/DataLevel.h"

namespace engine {
class Random;
}

namespace orbilune {

/// Times the bursts of extra enemies that join a wave for as long as its own enemies last. A burst
/// that has been picked carries over into the next wave, and is measured against that wave's
/// counts.
class Reinforcements {
public:
    /// Without a row there are never any.
    explicit Reinforcements(std::optional<RWaveRow> row) : row_(std::move(row)) {}

    /// One frame of the wave numbered `waveIndex`. Answers the id of the enemy that comes now.
    std::optional<int> step(int waveIndex, bool hasScriptedEnemies, engine::Random& random);

    void beginWave();

private:
    struct Burst {
        std::size_t pick = 0;
        int enemy = 0;
        int spawned = 0;
    };

    void pickWhenDue(const ReinforcementBurst& offer, engine::Random& random);

    std::optional<RWaveRow> row_;
    std::optional<Burst> burst_;
    int clock_ = 0; ///< Times the picks.
    int tick_ = 0;  ///< Times the enemies of a burst.
    bool scriptedAbsent_ = false;
};

} // namespace orbilune
