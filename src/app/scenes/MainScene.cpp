/*
 * Puts together the battle's three layers from back to front and swaps the music on entering and
 * leaving. The fight reaches the HUD through callbacks.
 */
#include "app/scenes/MainScene.h"

#include "app/layers/battle/MainBg.h"
#include "app/layers/battle/MainLayer.h"
#include "app/layers/battle/MainLayerUI.h"
#include "config/Analytics.h"

namespace orbilune {

namespace {

enum Z { sceneryZ, fightZ, hudZ };
constexpr int hudTag = 123356;

} // namespace

MainScene::MainScene(Game& game, const BattleSetup& battle) : Layer(game)
{
    setName("battle");
    game.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_LEVEL, battle.levelID);

    // The callbacks read `hud_` when they are called. It is set last, so the fight must not use
    // them while it is being built.
    const Tips::Pointers pointers{.showProtectGuide = [this] { hud_->showProtectGuide(); },
                                  .showBombGuide = [this] { hud_->showBombGuide(); }};
    addChild(std::make_unique<MainBg>(game, battle.levelID), sceneryZ);
    mainLayer_ = &addChild(std::make_unique<MainLayer>(game, battle, pointers), fightZ);
    hud_ = &addChild(MainLayerUI::newMainLayerUI(game, battle.levelID), hudZ, hudTag);
}

MainScene::~MainScene()
{
    // The child nodes still exist here, as the base class is destroyed after this body.
    game_.assets.purgeSoon();
}

void MainScene::onEnter()
{
    game_.audio.playBGMusic(GAME_SOUND::GAME_BG_0, AudioUtil::Repeat::loop);
}

void MainScene::onExit()
{
    game_.audio.playBGMusic(GAME_SOUND::MENU_BG, AudioUtil::Repeat::loop);
}

} // namespace orbilune
