/*
 * Stacks a fill on a frame and shows a wounded enemy's share of hit points by cropping the fill.
 */
#include "app/sprites/EnemyHpBar.h"

#include "app/Display.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

std::unique_ptr<Sprite> newPart(const Display& display, int style, int part)
{
    return display.newSprite(fmt::format("res/enemy/hpBar/hpBar{}_{}.png", style, part));
}

} // namespace

EnemyHpBar::EnemyHpBar(const Display& display, int style)
    : hpBar0_(addChild(newPart(display, style, 0))),
      hpBar1_(add<CroppedSprite>(newPart(display, style, 1)->frame()))
{}

void EnemyHpBar::setShare(double share)
{
    // The crop keeps the left part at full height: a share of 0.25 on a width of 80 shows 20.
    hpBar1_.setCrop({0, 0, hpBar1_.size().width * share, hpBar1_.size().height});
}

} // namespace orbilune
