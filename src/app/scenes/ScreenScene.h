#pragma once

// Scenes that show one screen by itself, without the hub scene's background and top bar. The hub's
// sheets must be loaded.

#include "app/Layer.h"
#include "app/layers/common/GiftLayer.h"

namespace orbilune {

/// A screen under the touch ripple.
class ScreenScene : public Layer {
public:
    ScreenScene(Game& game, std::unique_ptr<engine::Node> screen);
};

template <class Screen>
class SceneOf : public ScreenScene {
public:
    template <class... Args>
    explicit SceneOf(Game& game, Args... arguments)
        : ScreenScene(game, std::make_unique<Screen>(game, arguments...))
    {}
};

// Whoever builds one of these includes its screen's header.
using ConsolidateScene = SceneOf<class ConsolidateLayer>;
using DepotScene = SceneOf<class DepotLayer>;
using EquipmentScene = SceneOf<class EquipmentLayer>;
using PlaneScene = SceneOf<class PlaneLayer>;
using PlaneShowScene = SceneOf<class PlaneShowLayer>;
using UpgradeScene = SceneOf<class UpgradeLayer>;

class GiftScene : public ScreenScene {
public:
    explicit GiftScene(Game& game) : ScreenScene(game, GiftLayer::createGiftLayer(game)) {}
};

} // namespace orbilune
