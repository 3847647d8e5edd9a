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

LoadingScene::LoadingScene(Game& game, const BattleSetup& battle) : Layer(game), battle_(battle)
{
    setName("loading");
}

void LoadingScene::onEnter()
{
    // The screen before has gone by now, so its pictures go before the gate's is read, and the
    // two are never in memory together.
    game_.hubSheets.clear();
    game_.assets.purge();
    add<LoadingLayer>(game_, battle_);
}

} // namespace orbilune
