#pragma once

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

    /// It ends when this count reaches 300, so a count below 0 makes it last longer.
    void setCount(int frames) { count_ = frames; }

    /// One frame.
    void run();

private:
    Game& game_;
    int count_ = 0;
    engine::ActionId blast_{};
};

} // namespace orbilune
