#pragma once

#include "app/Layer.h"

namespace orbilune {

/// Between the briefing and the battle: trades what the menus had loaded for what the battle needs.
class LoadingScene : public Layer {
public:
    LoadingScene(Game& game, const BattleSetup& battle);

private:
    void onEnter() override;

    BattleSetup battle_;
};

} // namespace orbilune
