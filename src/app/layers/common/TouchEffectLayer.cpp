/*
 * Shows one sprite at the latest touch and plays a one-second animation on it. The sprite's
 * visibility doubles as the sign that the animation is running.
 */
#include "app/layers/common/TouchEffectLayer.h"

#include "engine/scene/Actions.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int frameCount = 7;

} // namespace

TouchEffectLayer::TouchEffectLayer(Game& game)
    : Layer(game),
      animation_(game.display.newAnimation("TE_000{}.png", frameCount, 1.0s / frameCount)),
      ripple_(add<Sprite>(animation_->frames.front()))
{
    game.assets.animations["toucheffect"] = animation_;
    ripple_.setVisible(false);
    setTouchListener({
        .began = [this](const Touch& touch) { rippleAt(touch.location); },
        .swallows = false,
    });
}

void TouchEffectLayer::rippleAt(Vec2 point)
{
    ripple_.setPosition(point);
    // A touch during a ripple moves it without starting a second animation on the same sprite.
    if (ripple_.isVisible())
        return;

    ripple_.setVisible(true);
    ripple_.runAction(sequence(animate(animation_), hide(),
                               call([this] { ripple_.setFrame(animation_->frames.front()); })));
}

} // namespace orbilune
