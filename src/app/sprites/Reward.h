#pragma once

#include "data/ItemIds.h"
#include "engine/scene/Sprite.h"

namespace orbilune {

class Game;

enum RewardState {
    R_STATE_FREE = 1, ///< A star falls; a power-up bounces about the screen.
    R_STATE_SEEK,     ///< Flying to the fighter.
    R_STATE_INACTIVE, ///< Taken or gone, and out of its layer.
    R_STATE_WAIT,     ///< Rising from where it was dropped.
};

/// A pick-up: a star diamond or a power-up. It is touched within its `boundingBox`.
class Reward : public engine::Sprite {
public:
    Reward(Game& game, engine::Vec2 position, RewardKind kind);

    /// While false a free pick-up leaves its movement to its actions.
    bool isRun = true;

    RewardKind type() const { return type_; }
    bool isStar() const { return type_ <= RewardKind::R_STAR3; }
    RewardState state() const { return state_; }
    engine::Vec2 velocity() const { return velocity_; }

    /// Chooses this frame's motion by where the fighter is. Without one it is let fall.
    void setTarget(std::optional<engine::Vec2> fighter);

    /// One frame.
    void run();

    /// Stops rising or seeking, unless it is gone already.
    void setFree();

    /// Taken.
    void hit();

private:
    void launch(double starSpeed);
    void rise();
    void fall();
    void bounce();

    Game& game_;
    const RewardKind type_;
    RewardState state_ = R_STATE_WAIT;
    int waitCount_ = 0;
    engine::Vec2 velocity_{0, 0};
};

inline std::unique_ptr<Reward> createReward(Game& game, engine::Vec2 position, RewardKind kind)
{
    return std::make_unique<Reward>(game, position, kind);
}

} // namespace orbilune
