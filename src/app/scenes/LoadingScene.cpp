#include "app/scenes/LoadingScene.h"

#include "app/layers/battle/Preload.h"
#include "app/scenes/LoadingAnimation.h"

namespace orbilune {

LoadingScene::LoadingScene(Game& game, const BattleSetup& battle) : Layer(game)
{
    setName("loading");
    const LoadingAnimation::Cues cues{
        .opened = [&game, battle] { preloadBattle(game, battle.levelID); },
        .closed = [&game, battle] { game.app.enterMainScene(battle); },
    };
    add<LoadingAnimation>(game, cues).setPosition(game.display.center());
}

} // namespace orbilune
