#pragma once

#include "app/layers/battle/Battlefield.h"
#include "rules/Reinforcements.h"

namespace orbilune {

struct BattleSetup;

/// Brings a level's enemies onto the field: the scripted ones wave by wave, and their
/// reinforcements. A wave ends when all of it has come and the field is empty.
class Waves {
public:
    Waves(Game& game, Battlefield& field, const BattleSetup& battle, std::vector<Wave> waves,
          std::function<void()> bossAppeared);

    /// One frame.
    void step();

    /// The last wave is cleared.
    bool wavesDone() const { return waveIndex_ > waves_.size(); }

private:
    struct Factors {
        double hp = 1;
        double bullets = 1;
    };

    void reinforce();
    void spawnDue();
    bool isWarningReadNow(const SpawnEntry& entry) const;
    void announceBoss(const SpawnEntry& entry);
    void addScripted(std::unique_ptr<Enemy> enemy);

    /// Counted from 1. Once all are cleared it is still the last, whose burst may not have come in
    /// full.
    std::size_t waveInPlay() const { return std::min(waveIndex_, waves_.size()); }
    Factors factors() const;

    Game& game_;
    Battlefield& field_;
    std::vector<Wave> waves_; ///< Entries leave their wave as they come due.
    Reinforcements reinforcements_;
    std::function<void()> bossAppeared_;
    double difficultyFactor_;
    std::size_t waveIndex_ = 1;
    int waveFrame_ = 0;
    int lastTag_ = firstScriptedTag - 1;
    int bossesAwaited_ = 0;
};

} // namespace orbilune
