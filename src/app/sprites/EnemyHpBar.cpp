#include "app/sprites/EnemyHpBar.h"

#include "app/Display.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

EnemyHpBar::EnemyHpBar(const Display& display, int style)
{
    const auto stem = fmt::format("res/enemy/hpBar/hpBar{}", style);
    addChild(display.newSprite(stem + "_0.png"));
    fill_ = &add<CroppedSprite>(display.newSprite(stem + "_1.png")->frame());
}

void EnemyHpBar::setShare(double share)
{
    fill_->setCrop({0, 0, fill_->size().width * share, fill_->size().height});
}

} // namespace orbilune
