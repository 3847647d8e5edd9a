/*
 * Fills the table of factories through which the game builds its screens. Most entries are
 * instances of one generic lambda that passes the game and whatever arguments the field supplies
 * to the screen's constructor. The concrete classes are named here, while callers of `allScreens`
 * deal only with `Screens`.
 */
#include "app/layers/economy/LotteryLayer.h"
#include "app/layers/hangar/ConsolidateLayer.h"
#include "app/layers/hangar/DepotLayer.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/hangar/IllustrationsLayer.h"
#include "app/layers/hangar/PlaneLayer.h"
#include "app/layers/hangar/PlaneShowLayer.h"
#include "app/layers/hangar/UpgradeLayer.h"
#include "app/layers/hub/IndexLayer.h"
#include "app/layers/hub/MapLayer.h"
#include "app/scenes/IndexScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/ScreenScene.h"
#include "app/scenes/SplashScene.h"
#include "startup/Startup.h"

namespace orbilune {
namespace {

// Without a capture, each `make<X>` is a plain constant that converts to the callable type of the
// field it is assigned to. A constructor that doesn't fit that field's arguments stops the build
// at the assignment.
template <class Screen>
constexpr auto make = [](Game& game, const auto&... arguments) {
    // The arguments arrive as const references, so a constructor can copy or read them but not
    // move from them.
    return std::make_unique<Screen>(game, arguments...);
};

} // namespace

Screens allScreens()
{
    Screens screens;
    screens.splashScene = make<SplashScene>;
    screens.indexScene = make<IndexScene>;
    screens.indexLayer = make<IndexLayer>;
    screens.lotteryLayer = make<LotteryLayer>;
    screens.mapLayer = make<MapLayer>;
    screens.loadingScene = make<LoadingScene>;
    screens.mainScene = make<MainScene>;
    screens.giftScene = make<GiftScene>;
    screens.planeLayer = make<PlaneLayer>;
    screens.consolidateLayer = make<ConsolidateLayer>;
    screens.upgradeLayer = make<UpgradeLayer>;
    screens.equipmentLayer = make<EquipmentLayer>;
    screens.depotLayer = make<DepotLayer>;
    // This one goes through the class's own function, whose signature must therefore fit the field
    // by itself.
    screens.illustrationsLayer = IllustrationsLayer::create;
    screens.planeShowLayer = make<PlaneShowLayer>;
    return screens;
}

} // namespace orbilune
