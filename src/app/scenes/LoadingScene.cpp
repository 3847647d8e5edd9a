#include "app/scenes/LoadingScene.h"

#include "app/layers/battle/Preload.h"
#include "app/scenes/LoadingAnimation.h"

namespace orbilune {

namespace {

class LoadingLayer : public Layer {
public:
    LoadingLayer(Game& game, const BattleSetup& battle) : Layer(game)
    {
        const LoadingAnimation::Cues cues{
            .opened = [&game, battle] { preloadBattle(game, battle.levelID); },
            .closed = [&game, battle] { game.app.enterMainScene(battle); },
        };
        add<LoadingAnimation>(game, cues).setPosition(game.display.center());
    }
};

} // namespace

LoadingScene::LoadingScene(Game& game, const BattleSetup& battle) : Layer(game)
{
    setName("loading");
    add<LoadingLayer>(game, battle);
}

} // namespace orbilune
