#pragma once

#include "data/DataPlayer.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {
class Director;
class Random;
} // namespace engine

namespace orbilune {

class Game;

enum BulletState : std::uint8_t {
    B_STATE_ACTIVE = 1,
    B_STATE_INACTIVE,  ///< Finished, and out of its layer.
    B_STATE_BURN,      ///< Bursting.
    B_STATE_INVISIBLE, ///< Fading out.
};

/// What the carrier of a weapon set gives to each of its bullets.
struct Payload {
    std::optional<double> attack; ///< In place of the bullet type's.
    std::optional<SkillRow> skill;
    double bulletAttackFactor = 1;
    bool angle2up = false; ///< Drawn upright, and steered upwards soon after the launch.
};

/// All that the bullets of one gun have in common, looked up once so that firing looks up nothing.
struct Ammo {
    /// The sheet with the type's texture must be loaded.
    Ammo(Game& game, BulletType bulletType, Payload carried);

    BulletType type;
    Payload payload;
    engine::AnimationPtr flight;
    engine::AnimationPtr burst;
    engine::Rect screen;
    engine::Random& random;
    const engine::Director& director; ///< Whose ticks time the flight's animation.
};

/// Where and how one bullet of a volley starts.
struct Shot {
    engine::Vec2 position{0, 0};
    double angle = 0;
    double nextAngle = 0; ///< Taken `disperseDelay` frames after it begins to move.
    int disperseDelay = 0;
    std::optional<double> disperseAngle; ///< Drawn turned to this while it flies along `angle`.
};

/// A shot of the fighter or of an enemy. It takes itself out of its layer when it is finished.
class Bullet final : public engine::Node {
public:
    explicit Bullet(std::shared_ptr<const Ammo> ammo);

    void launch(const Shot& shot);

    BulletState state() const { return state_; }
    bool isActive() const { return state_ == B_STATE_ACTIVE; }
    double attack() const { return attack_; }
    bool isSeek() const { return ammo_->type.isSeek; }

    /// Units a frame, without any wobble.
    engine::Vec2 velocity() const { return course_ * speed_; }

    /// One frame. Answers the point that it has moved to; a bullet that has not moved cannot hit.
    std::optional<engine::Vec2> run();

    /// One frame of homing.
    void setTarget(engine::Vec2 target);

    /// To be called once its damage is dealt. True when its skill lets it fly on.
    bool byHit();

    /// A flying bullet bursts, or begins to fade. Any other stays as it is.
    void burn();
    void invisible();

private:
    void onTick() override;
    void drawContents(engine::DrawList& list, const engine::DrawState& state) const override;

    bool staysUpright(double angle) const;
    void setAngle(double angle);
    void turnWhenDue();
    void accelerate();
    engine::Vec2 wobble();
    const engine::SpriteFrame& shownFrame() const;
    void fade();
    void finish();

    std::shared_ptr<const Ammo> ammo_;
    std::uint64_t launchTick_;                        ///< The director's, which times its flight.
    const engine::SpriteFrame* burstFrame_ = nullptr; ///< One of the ammo's, while it bursts.
    engine::Vec2 course_{0, 0};                       ///< The unit vector along which it flies,
    engine::Vec2 thrust_{0, 1};                       ///< and the one along which it changes speed.
    double speed_;
    double attack_;
    double moveAngle_ = 0;
    double nextAngle_ = 0;
    int age_ = 0; ///< Frames since the launch or, while it bursts, since the hit.
    int turnAge_ = 0;
    int wobblePhase_ = 0;
    std::uint8_t homingCount_ = 0;
    bool facesItsRay_ = false;
    BulletState state_ = B_STATE_ACTIVE;
};

/// Fixes the bullet's damage, which may take a random draw.
inline std::unique_ptr<Bullet> createBullet(std::shared_ptr<const Ammo> ammo)
{
    return std::make_unique<Bullet>(std::move(ammo));
}

} // namespace orbilune
