#pragma once

#include "app/Game.h"

namespace orbilune {

/// The gate that is shown on the way into a battle and out of it. It opens, turns for two seconds
/// and closes, centred on this node's position.
class LoadingAnimation : public engine::Node {
public:
    /// Each may be left empty.
    struct Cues {
        std::function<void()> opened;
        std::function<void()> closing;
        std::function<void()> closed;
    };

    LoadingAnimation(Game& game, Cues cues);

private:
    void onExit() override;

    Game& game_;
    Cues cues_; ///< Those that are yet to be given.
};

} // namespace orbilune
