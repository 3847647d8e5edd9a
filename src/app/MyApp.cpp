/*
 * Moves the player between screens and passes calls on to the Android host. Whole scenes are
 * handed to the director with a fade, while hub screens replace the tagged content of the running
 * scene, and overlays are added above it. Without a host, the host calls do nothing or return a
 * fixed answer.
 */
#include "app/MyApp.h"

#include "app/Game.h"
#include "config/Settings.h"
#include "engine/platform/Host.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr Seconds sceneFade = 0.5s;

} // namespace

// The scene arrives fully built, so its construction is over before the fade starts.
void MyApp::toScene(std::unique_ptr<Node> scene)
{
    game_.director.runScene(std::move(scene), sceneFade);
}

void MyApp::toLayer(LayerFactory make)
{
    // Looked up before the new layer is placed, because both carry the same tag and a later search
    // could find the wrong one.
    Node* old = game_.scene().childByTag(hub::contentTag);
    if (old && !game_.isTicking()) {
        // The old content goes with its pictures before the new is built, so that the two are
        // never in memory together.
        old->removeFromParent();
        // When a layer is already waiting, only the factory is replaced. The work registered
        // earlier takes whatever nextLayer_ holds when it runs, so the latest request wins and a
        // single layer is built.
        const bool isWaiting = static_cast<bool>(nextLayer_);
        nextLayer_ = std::move(make);
        if (!isWaiting)
            game_.whenSwept([this] { placeLayer(std::exchange(nextLayer_, {})()); });
        return;
    }
    // A tick sweeps away what it removes only at its end.
    placeLayer(make());
    // Here the new layer is built and placed while the old one still exists, so both are in memory
    // for a while.
    if (old)
        old->removeFromParent();
}

void MyApp::placeLayer(std::unique_ptr<Node> layer)
{
    game_.scene().addChild(std::move(layer), hub::contentZ).setTag(hub::contentTag);
}

void MyApp::enterSplashLayer()
{
    toScene(screens_.splashScene(game_));
}

void MyApp::enterIndexScene(const HubArrival& arrival)
{
    toScene(screens_.indexScene(game_, arrival));
}

void MyApp::enterGiftScene()
{
    toScene(screens_.giftScene(game_));
}

void MyApp::enterLoadingScene(const BattleSetup& battle)
{
    toScene(screens_.loadingScene(game_, battle));
}

void MyApp::enterMainScene(const BattleSetup& battle)
{
    toScene(screens_.mainScene(game_, battle));
}

void MyApp::enterIndexLayer()
{
    // The factory may run after this call has returned, so arguments such as a slot or map options
    // are captured by copy in these methods.
    toLayer([=, this] { return screens_.indexLayer(game_); });
}

void MyApp::enterMapScene(MapOptions options)
{
    toLayer([=, this] { return screens_.mapLayer(game_, options); });
}

void MyApp::enterLotteryScene()
{
    toLayer([=, this] { return screens_.lotteryLayer(game_); });
}

void MyApp::enterPlaneScene(Slot slot)
{
    toLayer([=, this] { return screens_.planeLayer(game_, slot); });
}

void MyApp::enterConsolidateScene(Slot slot)
{
    toLayer([=, this] { return screens_.consolidateLayer(game_, slot); });
}

void MyApp::enterUpgradeScene(Slot slot)
{
    toLayer([=, this] { return screens_.upgradeLayer(game_, slot); });
}

void MyApp::enterPlaneShowScene(int start)
{
    toLayer([=, this] { return screens_.planeShowLayer(game_, start); });
}

void MyApp::enterEquipmentScene(Slot slot)
{
    toLayer([=, this] { return screens_.equipmentLayer(game_, slot); });
}

void MyApp::enterDepotScene()
{
    // An overlay is added at once and does not go through toLayer, so the content below stays in
    // the scene.
    game_.scene().addChild(screens_.depotLayer(game_), hub::overlayZ);
}

void MyApp::enterIllustrationsScene()
{
    game_.scene().addChild(screens_.illustrationsLayer(game_), hub::overlayZ);
    // Unlike the depot, this overlay hides the content beneath it, which may be absent.
    if (Node* content = game_.scene().childByTag(hub::contentTag))
        content->setVisible(false);
}

int MyApp::getVersion()
{
    // Game passes a host only on Android, so elsewhere the default version is returned.
    return host_ ? host_->getVersionCode() : DEFAULT_VERSION_CODE;
}

void MyApp::analyticsEvent(std::string_view id)
{
    if (host_)
        host_->analyticsEvent(id);
}

void MyApp::analyticsEvent(std::string_view id, int suffix)
{
    // The number is joined without a separator: "level" and 12 are sent as "level12".
    analyticsEvent(std::string(id) + std::to_string(suffix));
}

void MyApp::sendString(std::string_view text)
{
    if (host_)
        host_->sendString(text);
}

void MyApp::setAlarmNotif(int seconds)
{
    if (host_)
        host_->setAlarmNotif(seconds);
}

bool MyApp::isConnect()
{
    // With no host to ask, the game counts as connected.
    return !host_ || host_->isConnect();
}

std::string MyApp::getDeviveId()
{
    return host_ ? host_->getDeviveId() : "test";
}

void MyApp::toEnd()
{
    game_.director.end();
}

} // namespace orbilune
