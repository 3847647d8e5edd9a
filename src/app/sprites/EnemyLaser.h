#pragma once

#include "app/sprites/BeamCycle.h"
#include "engine/scene/Sprite.h"

namespace orbilune {

class Game;

/// A beam that hangs down from an enemy, announced by a warning glow.
class EnemyLaser : public engine::Node {
public:
    static constexpr std::string_view sheet = "res/enemy/laser/e_laser.plist";

    static std::unique_ptr<EnemyLaser> newLaser(Game& game, const EnemyLaserDef& def)
    {
        return std::make_unique<EnemyLaser>(game, def);
    }

    EnemyLaser(Game& game, const EnemyLaserDef& def);

    /// The damage of each touch.
    double attack() const { return attack_; }

    bool isWarning() const { return cycle_.phase() == BeamCycle::Phase::warning; }
    /// The beam itself is shown, and hurts.
    bool isFiring() const { return cycle_.phase() == BeamCycle::Phase::beam; }
    /// It would have its owner stand still.
    bool isHolding() const { return cycle_.isHolding(); }

    /// On the screen, whether the beam is shown or not.
    engine::Rect getBox() const;

    /// One frame.
    void update();

    /// Cuts the beam: its cycle starts over, and what shows of it goes out a second later.
    void byHit();

private:
    void showPhase();

    const double attack_;
    BeamCycle cycle_;
    engine::Sprite& laser_;
    engine::Sprite& warning_;
};

} // namespace orbilune
