#pragma once

#include "app/sprites/Enemy.h"

namespace engine {
class Armature;
}

namespace orbilune {

/// An enemy with an armature for a body and one or two phases. It reports its hp to the HUD.
///
/// The hit that ends a first phase leaves it inactive but not `isRemove`, armed for the second.
class Boss final : public Enemy {
public:
    static std::string armatureFile(int id);

    Boss(Game& game, int id, int positionID, double hpFactor, double bulletFactor);

    bool isBoss() const override { return true; }
    void byHit(double damage) override;
    void burn() override;

    /// Makes it a preview, which plays that one movement a second from now.
    void showPlay(int movement);

private:
    enum class Phase { only, first, second };

    void onExit() override;
    bool isHeld() const override;

    void beginPhase(const EnemyRow& row, double hpFactor);
    void beginSecondPhase();
    void explode() const;
    void freshHPBar() const;

    Phase phase_;
    double phaseHp_ = 0;
    engine::Armature& armature_;
};

inline std::unique_ptr<Boss> newBoss(Game& game, int id, int positionID, double hpFactor,
                                     double bulletFactor)
{
    return std::make_unique<Boss>(game, id, positionID, hpFactor, bulletFactor);
}

} // namespace orbilune
