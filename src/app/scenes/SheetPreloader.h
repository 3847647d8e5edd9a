#pragma once

#include "app/Game.h"

namespace orbilune {

/// Loads the ten sheets of the hub scene, one background texture load at a time, from the tick
/// after it is added. When they are all in, it hands their holds to `Game::hubSheets`, removes
/// itself and calls `done`.
class SheetPreloader : public engine::Node {
public:
    SheetPreloader(Game& game, std::function<void()> done);

private:
    void step();

    Game& game_;
    std::function<void()> done_;
    std::vector<engine::SheetHold> holds_;
    std::size_t requested_ = 0;
    bool pending_ = false;
};

} // namespace orbilune
