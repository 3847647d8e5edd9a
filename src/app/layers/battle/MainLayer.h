#pragma once

#include "app/Layer.h"
#include "app/layers/battle/BattleHold.h"
#include "app/layers/battle/Combat.h"
#include "app/layers/battle/Ending.h"
#include "app/layers/battle/Tips.h"
#include "app/layers/battle/TouchControl.h"
#include "app/layers/battle/Waves.h"

namespace orbilune {

/// The fight itself. It puts the parts of a battle together, runs them in each frame and answers
/// each `MainLayerEvent`.
class MainLayer : public Layer {
public:
    MainLayer(Game& game, const BattleSetup& battle, Tips::Pointers pointers);

    const Battlefield& field() const { return field_; }
    Ending::Verdict verdict() const { return ending_.verdict(); }

private:
    struct Plan {
        std::vector<Wave> waves;
        DropPlan drops;
    };

    /// Reseeds the game's generator from the clock.
    static Plan drawPlan(Game& game, int levelID);

    MainLayer(Game& game, const BattleSetup& battle, Tips::Pointers pointers, Plan plan);

    void onExit() override;

    void runFrame();
    void handle(const MainLayerEvent& event);
    void bomb();
    void shield();
    void clearEnemyAttack();
    void silenceEnemies();
    void announce(std::string_view banner, Sound sound);

    Battlefield field_;
    BattleHold hold_;
    Tips& tips_;
    Ending& ending_;
    Waves waves_;
    Combat combat_;
    TouchControl touchControl_;
};

} // namespace orbilune
