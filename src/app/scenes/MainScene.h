#pragma once

#include "app/Layer.h"

namespace orbilune {

class MainLayer;
class MainLayerUI;

/// The battle: scenery, the fight and the HUD.
class MainScene : public Layer {
public:
    MainScene(Game& game, const BattleSetup& battle);
    /// The battle's sheets are read ahead and added for good, so they go with it in a purge.
    ~MainScene() override;

    const MainLayer& mainLayer() const { return *mainLayer_; }

private:
    void onEnter() override;
    void onExit() override;

    MainLayer* mainLayer_;
    MainLayerUI* hud_;
};

} // namespace orbilune
