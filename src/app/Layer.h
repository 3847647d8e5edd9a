#pragma once

#include "app/Game.h"
#include "engine/ui/Layout.h"

namespace orbilune {

/// What every scene, screen and dialog is built on: a node that covers the visible area and knows
/// the game.
class Layer : public engine::Node {
protected:
    explicit Layer(Game& game) : Node(game.display.size), game_(game) {}

    engine::Layout& addLayout(std::string_view file, int z = 0);

    /// A tap on `widget` plays the touch sound, then calls `action`.
    void onPress(engine::Widget& widget, std::function<void()> action) const;

    /// Only Android has a back key.
    void onAndroidBack(std::function<void()> action);

    Game& game_;
};

} // namespace orbilune
