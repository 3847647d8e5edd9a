#pragma once

#include "app/Navigation.h"
#include "app/layers/battle/Battlefield.h"

namespace orbilune {

/// Ends a battle, once: shows the verdict and hands the result to the hub scene. No pause holds it.
class Ending : public engine::Node {
public:
    enum class Verdict { open, won, lost };

    Ending(Game& game, Battlefield& field, BattleSetup battle);

    Verdict verdict() const { return verdict_; }

    /// Leaves three seconds for the last pick-ups. A fighter that is down by then wins when it has
    /// been revived. Calling it again changes nothing.
    void countToVictory();

    /// One frame of the count, once it runs. It comes before the frame's fight, and no pause holds
    /// it.
    void countFrame();

    void lose();

private:
    void win();
    void flyOff(const BattleResult& result);
    void leaveWith(const BattleResult& result);

    Game& game_;
    Battlefield& field_;
    BattleSetup battle_;
    Verdict verdict_ = Verdict::open;
    std::optional<int> victoryCount_;
};

} // namespace orbilune
