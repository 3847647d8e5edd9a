#pragma once

#include "app/Layer.h"

namespace orbilune {

/// Offers to go on after a countdown, to quit, or to see the gift pack. It stays in the scene,
/// hidden, until its countdown has let the battle go.
class PauseDialog : public Layer {
public:
    /// `refresh` is called when the gift pack may have changed the bombs and shields.
    PauseDialog(Game& game, std::function<void()> refresh);

private:
    void countDown();
};

} // namespace orbilune
