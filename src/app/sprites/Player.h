#pragma once

#include "app/sprites/Craft.h"
#include "data/ItemIds.h"

namespace orbilune {

class Shield;

enum PlayerState {
    P_STATE_ACTIVE = 1,
    P_STATE_INACTIVE,  ///< Out, after its explosion.
    P_STATE_BURN,      ///< Exploding, or flying off after a victory.
    P_STATE_INVISIBLE, ///< Cannot be hit, after a hit or a revive.
};

/// The fighter that the player steers, built from the four worn pieces.
class Player final : public Craft {
public:
    static constexpr double w = 150;
    static constexpr double h = 150;

    Player(Game& game, std::optional<double> enemyPower);

    PlayerState state() const { return state_; }
    /// It fires, can be steered and picks things up.
    bool isInPlay() const { return state_ == P_STATE_ACTIVE || state_ == P_STATE_INVISIBLE; }
    double hp() const { return hp_; }
    double maxHp() const { return maxHp_; }
    double getPower() const { return power_; }
    /// What a bomb does to each enemy in each frame.
    double bbAttack() const;
    bool isShielded() const;
    engine::Rect getBox() const;

    void run() override;
    void powerful() override;

    /// Banks for a moment: 1 while moving right, -1 while moving left. Twice that returns
    /// from the bank.
    void move(int direction);

    void byHit(double damage);
    void getReward(RewardKind kind);
    /// Raises the shield for its whole time and `extra` besides.
    void raiseShield(engine::Seconds extra);

    /// Comes back from below the screen with full hp.
    void cbtLife();

    /// After a victory: `P_STATE_BURN` without an explosion. Its gun flashes go out; its beams
    /// stay and fly off with it.
    void standDown();

private:
    /// From level flight into a bank, and back.
    struct Roll {
        engine::AnimationPtr out;
        engine::AnimationPtr back;
    };

    bool isArmed() const override { return isInPlay(); }

    void addWingmen(int model);
    void arm(double strength);
    Roll newRoll(char side) const;
    engine::FramePtr levelFrame() const;

    void runBlink();
    void playOnWingmen(Movement movement);
    void raiseLevel(int steps);
    void invisible();
    void endBlink();
    void setHullOpacity(double opacity);
    void burn();
    void showWingmen(bool shown);
    void freshHPBar() const;
    void freshPowerBar() const;

    const double power_;
    const double maxHp_;
    const std::optional<SkillRow> armorSkill_;
    const Roll leftRoll_;
    const Roll rightRoll_;
    double hp_;
    PlayerState state_ = P_STATE_ACTIVE;
    int blinkCount_ = 0;
    int bank_ = 0;
    int bankHold_ = 0;
    Shield* protect_ = nullptr;
    std::array<engine::Armature*, 2> wingmen_{};
};

/// Without an enemy power, as in the menus, the fighter has its plain strength.
inline std::unique_ptr<Player> createPlayer(Game& game, std::optional<double> enemyPower = {})
{
    return std::make_unique<Player>(game, enemyPower);
}

} // namespace orbilune
