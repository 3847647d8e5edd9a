#pragma once

#include "app/Layer.h"

namespace orbilune {

/// One activity of the world map's list: its three difficulties, what the chosen one costs and
/// gives, and the way into its battle.
class ActivityPanel : public Layer {
public:
    static constexpr int count = 3;

    /// Activities and difficulties are counted from 0. A reward's information opens on
    /// `infoHost`.
    ActivityPanel(Game& game, int activity, engine::Node& infoHost);

private:
    void select(int difficulty);
    void showRewards();
    void start();
    void launch();

    const int activity_;
    engine::Node& infoHost_;
    engine::Layout& layout_;
    int difficulty_ = 0;
    ActivityLevelRow row_;
};

} // namespace orbilune
