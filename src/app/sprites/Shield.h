#pragma once

#include "engine/core/Time.h"
#include "engine/gfx/FrameCache.h"
#include "engine/scene/Sprite.h"

namespace orbilune {

class Game;

/// The bubble around the fighter. It is up while it is visible, blinks as its time runs out, and
/// ends in a blast that clears the enemy's fire.
class Shield : public engine::Sprite {
public:
    Shield(Game& game, int model);

    /// For its whole time, or for the longer time that it still has.
    void raise();

    /// The shield that is up now, or the next one, lasts its whole time and `extra` besides.
    void lengthen(engine::Seconds extra);

    /// One frame. Its times are counted in the fight's frames, so that a hold stops them.
    void run();

private:
    Game& game_;
    engine::SheetHold sheet_;
    /// The fight's frames until it goes; more than its whole time while it has extra time.
    int framesLeft_ = 0;
    engine::ActionId blast_{};
};

} // namespace orbilune
