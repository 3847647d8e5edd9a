#include "app/scenes/ScreenScene.h"

#include "app/layers/common/TouchEffectLayer.h"

namespace orbilune {

namespace {

constexpr int rippleZ = 99999;

} // namespace

ScreenScene::ScreenScene(Game& game, std::unique_ptr<engine::Node> screen) : Layer(game)
{
    // Tagged as the content, the screen gives way to whichever it leads to.
    addChild(std::move(screen), 0, hub::contentTag);
    addChild(std::make_unique<TouchEffectLayer>(game), rippleZ);
}

} // namespace orbilune
