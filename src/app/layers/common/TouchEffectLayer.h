#pragma once

#include "app/Layer.h"

namespace orbilune {

/// Plays a ripple where a touch begins, and lets the touch through. Its sheet must be loaded.
class TouchEffectLayer : public Layer {
public:
    explicit TouchEffectLayer(Game& game);

private:
    void rippleAt(engine::Vec2 point);

    engine::AnimationPtr animation_;
    engine::Sprite& ripple_;
};

} // namespace orbilune
