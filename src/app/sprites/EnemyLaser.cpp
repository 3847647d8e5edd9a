/*
 * Shows an enemy's beam and its warning glow as the beam's cycle dictates. Each update() steps the
 * cycle and then sets both sprites' visibility from its phase.
 */
#include "app/sprites/EnemyLaser.h"

#include "app/Game.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int warningFrameCount = 6;
constexpr double warningScaleX = 1.5;
constexpr double hitShareOfWidth = 0.5;

} // namespace

EnemyLaser::EnemyLaser(Game& game, const EnemyLaserDef& def)
    : attack_(def.attack), cycle_(def), laser_(add<Sprite>()), warning_(add<Sprite>())
{
    const auto show = [&](Sprite& sprite, const std::string& stem, int frameCount) {
        sprite.loop(game.display.cachedAnimation(stem, stem + "_{}.png", frameCount, 0.1s));
        sprite.setPosition({def.x, def.y});
    };

    game.display.addSpriteFramesWithFile(sheet);
    setScale({def.scaleX, 1});
    show(laser_, def.texture, def.quantity);
    laser_.setAnchor(anchors::bottom);
    // Anchored at its bottom and turned half round, the picture hangs down from the muzzle.
    laser_.setRotation(180);
    show(warning_, def.texture + "_yb", warningFrameCount);
    // Cancels the node's own stretch: with a `scaleX` of 3 the glow gets 0.5, and so appears 1.5
    // wide like that of every other beam.
    warning_.setScale({warningScaleX / def.scaleX, 1});
    showPhase();
}

Rect EnemyLaser::getBox() const
{
    const Vec2 muzzle = toWorld(laser_.position());
    const double width = laser_.size().width * scale().x * hitShareOfWidth;
    const double length = laser_.size().height;
    // The rectangle starts at its lower edge, hence the muzzle's height less the length.
    return {muzzle.x - width / 2, muzzle.y - length, width, length};
}

void EnemyLaser::update()
{
    cycle_.step();
    showPhase();
}

void EnemyLaser::byHit()
{
    cycle_.setBack();
    after(1s, [this] {
        cycle_.goOut();
        showPhase();
    });
}

void EnemyLaser::showPhase()
{
    laser_.setVisible(isFiring());
    warning_.setVisible(isFiring() || isWarning());
}

} // namespace orbilune
