/*
 * Opens seven screens one after another in a single game, without going back to the hub between
 * them. Each opener builds its scene when it is called, not when the table is made. After 1.5
 * seconds the test looks for a text of that screen and for the touch effects as the scene's last
 * child.
 */
#include "app/scenes/ScreenScene.h"

#include "app/layers/common/TouchEffectLayer.h"
#include "app/layers/hangar/ConsolidateLayer.h"
#include "app/layers/hangar/DepotLayer.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/hangar/PlaneLayer.h"
#include "app/layers/hangar/PlaneShowLayer.h"
#include "app/layers/hangar/UpgradeLayer.h"
#include "game/TestGame.h"

namespace orbilune {
namespace {

using namespace engine;
using Opener = std::function<void(Game&)>;

template <class Scene>
Opener opener(auto... arguments)
{
    // Captured by copy, as the opener runs after this call has returned.
    return [=](Game& game) { game.app.toScene(std::make_unique<Scene>(game, arguments...)); };
}

TEST(ScreenScene, EachShowsItsScreenUnderTheRipple)
{
    const std::pair<Opener, std::string_view> scenes[] = {
        {opener<ConsolidateScene>(Slot::armor), "Life"},
        {opener<DepotScene>(), "DEPOT"},
        {opener<EquipmentScene>(Slot::body), "DawnStar"},
        {opener<PlaneScene>(Slot::body), "HANGAR"},
        {opener<PlaneShowScene>(0), "Attack"},
        {opener<UpgradeScene>(Slot::body), "AuroraStar"},
        {[](Game& game) { game.app.enterGiftScene(); }, "GIFT"},
    };

    HubGame player;
    for (const auto& [open, text] : scenes) {
        open(player.game());
        player.wait(1.5s);
        EXPECT_TRUE(player.shows(text)) << text;
        // The cast gives null for another type, so a layer added above the ripple fails here.
        EXPECT_TRUE(dynamic_cast<TouchEffectLayer*>(player.game().scene().children().back()));
    }
}

} // namespace
} // namespace orbilune
