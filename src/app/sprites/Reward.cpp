/*
 * Moves a pick-up through its states, from rising to free or seeking and at last to inactive.
 * `setTarget` chooses the state and aims a seeker, while `run` does the moving, so a seeker that
 * is not aimed again keeps its last velocity.
 */
#include "app/sprites/Reward.h"

#include "app/Game.h"
#include "app/sprites/Bounce.h"
#include "config/Images.h"
#include "engine/scene/Actions.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int riseFrames = 30;
constexpr double seekRange = 150;
constexpr double seekSlowness = 10; ///< It covers one such part of the way in each frame.
constexpr double starLaunchSpeed = 8;
constexpr double starDropSpeed = 10;
constexpr double starGravity = 0.15;

struct Appearance {
    const char* prefix;
    int frameCount;
    double scale;
};

constexpr std::array<Appearance, allRewardKinds.size()> looks{{
    {"green", 6, 0.8},
    {"blue", 6, 1.3},
    {"purple", 6, 1.7},
    {"upgrade20", 4, 1},
    {"upgrade30", 4, 1},
    {"protect", 4, 1},
    {"hp", 4, 1},
}};

} // namespace

Reward::Reward(Game& game, Vec2 position, RewardKind kind) : game_(game), type_(kind)
{
    const Display& display = game.display;
    // Kinds count from 1 and the table from 0, so the rows of `looks` must stay in the order of
    // the kinds. `at` throws for a kind without a row.
    const Appearance& look = looks.at(static_cast<std::size_t>(kind) - 1);
    const std::string prefix = look.prefix;
    display.addSpriteFramesWithFile(GAME_IMAGE::REWARD_FILE);
    loop(display.cachedAnimation(prefix + "1.png", prefix + "{}.png", look.frameCount, 0.1s));
    setPosition(position);
    setScale(look.scale);

    if (isStar()) {
        setRotation(game.random.integer(0, 360));
    } else {
        addChild(display.newSprite("#circle.png", size().center()), 5)
            .runAction(forever(rotateBy(0.8s, -360)));
    }
}

void Reward::setTarget(std::optional<Vec2> fighter)
{
    if (state_ == R_STATE_INACTIVE)
        return;

    // Coming into range only changes the state; aiming starts with the next call. A gap of 100 to
    // a fighter at rest then shrinks to 90, 81 and so on.
    if (!fighter)
        launch(starDropSpeed);
    else if (state_ == R_STATE_SEEK)
        velocity_ = (*fighter - position()) / seekSlowness;
    else if (length(*fighter - position()) < seekRange)
        state_ = R_STATE_SEEK;
}

void Reward::run()
{
    if (state_ == R_STATE_WAIT)
        rise();
    else if (state_ == R_STATE_SEEK)
        setPosition(position() + velocity_);
    else if (state_ == R_STATE_FREE && isRun)
        isStar() ? fall() : bounce();
}

void Reward::setFree()
{
    if (state_ != R_STATE_INACTIVE)
        state_ = R_STATE_FREE;
}

void Reward::hit()
{
    // Set before the removal, so that no member is touched after it.
    state_ = R_STATE_INACTIVE;
    removeFromParent();
}

void Reward::launch(double starSpeed)
{
    state_ = R_STATE_FREE;
    if (isStar())
        velocity_ = {0, -starSpeed};
    else
        velocity_ = {game_.random.integer(-1, 1) == 1 ? 1 : -1, -2};
}

void Reward::rise()
{
    if (waitCount_++ < riseFrames)
        setPosition(position() + Vec2{0, 1});
    else
        launch(starLaunchSpeed);
}

void Reward::fall()
{
    // The test comes before the move, so a star goes on the frame after it has left the screen.
    // Only vertical speed counts here: launched at 8, it falls by 8.15, then 8.3.
    if (!Rect{0, 0, game_.display.width, game_.display.height}.contains(position())) {
        hit();
        return;
    }
    velocity_.y -= starGravity;
    setPosition(position() + Vec2{0, velocity_.y});
}

void Reward::bounce()
{
    setPosition(
        bounceWithin({0, 0, game_.display.width, game_.display.height}, position(), velocity_));
}

} // namespace orbilune
