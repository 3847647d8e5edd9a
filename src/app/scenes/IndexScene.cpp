/*
 * Brings up the hub in steps: an optional loading animation, the preloading of sheets, then the
 * building of the layers. What the scene arrives with decides both whether the animation plays and
 * which content is shown.
 */
#include "app/scenes/IndexScene.h"

#include "app/layers/battle/ResultLayer.h"
#include "app/layers/common/TouchEffectLayer.h"
#include "app/layers/hub/IndexLayer.h"
#include "app/layers/hub/TopLayer.h"
#include "app/scenes/LoadingAnimation.h"
#include "app/scenes/SheetPreloader.h"
#include "config/Images.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr Vec2 designCenter{320, 480};
constexpr int loadingTag = 10001;

} // namespace

IndexScene::IndexScene(Game& game, HubArrival arrival) : Layer(game), arrival_(std::move(arrival))
{
    setName("hub");
    if (std::holds_alternative<std::monostate>(arrival_))
        startPreload();
    else
        playLoadingAnimation();
}

void IndexScene::playLoadingAnimation()
{
    // Loading starts as the gate begins to close, and build() then takes the gate away.
    const LoadingAnimation::Cues cues{.closing = [this] { startPreload(); }};
    addChild(std::make_unique<LoadingAnimation>(game_, cues), 1, loadingTag)
        .setPosition(designCenter);
}

void IndexScene::startPreload()
{
    add<SheetPreloader>(game_, [this] { build(); });
}

void IndexScene::build()
{
    removeChildByTag(loadingTag);
    addChild(game_.display.newSprite(GAME_IMAGE::INDEX_BG_IMAGE, game_.display.center()),
             hub::backgroundZ);
    // The top bar's constructor runs the daily reset and pays energy, so the content built after
    // it finds the profile up to date.
    addChild(std::make_unique<TopLayer>(game_), hub::topBarZ, hub::topBarTag);
    addChild(newContent(), hub::contentZ, hub::contentTag);
    addChild(std::make_unique<TouchEffectLayer>(game_), hub::overlayZ);
}

std::unique_ptr<Node> IndexScene::newContent() const
{
    const auto* result = std::get_if<BattleResult>(&arrival_);
    if (!result)
        return std::make_unique<IndexLayer>(game_);
    // Zero hit points count as a loss.
    return result->hp > 0 ? ResultLayer::newWinLayer(game_, *result)
                          : ResultLayer::newLoseLayer(game_);
}

} // namespace orbilune
