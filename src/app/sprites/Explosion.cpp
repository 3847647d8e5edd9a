/*
 * Plays an enemy's explosion as a sprite of the scene that removes itself when its animation ends.
 */
#include "app/sprites/Explosion.h"

#include "app/Game.h"
#include "engine/scene/Actions.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int explosionZ = 10;
constexpr double scalePerSize = 0.8;

} // namespace

AnimationPtr burnAnimation(Game& game)
{
    // The sheet has to be there before the animation picks its frames from it by name.
    game.display.addSpriteFramesWithFile("res/animation/enemy_burn.plist");
    return game.display.cachedAnimation("burn", "enemy_burn ({}).png", 16, 0.05s);
}

void addExplosion(Game& game, Vec2 position, double size, Seconds wait)
{
    const AnimationPtr animation = burnAnimation(game);
    Sprite& explosion =
        game.scene().addChild(Display::newSprite(animation->frames.front(), position), explosionZ);
    explosion.setScale(size * scalePerSize);
    // One that does not wait takes the enemy's place in the same frame.
    explosion.setVisible(wait == 0s);
    // The steps run in this order: a waiting explosion stays hidden through the delay, appears
    // with its first frame, and leaves the scene after its last.
    explosion.runAction(sequence(delay(wait), show(), animate(animation), removeSelf()));
}

} // namespace orbilune
