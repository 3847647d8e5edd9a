#pragma once

#include "app/Navigation.h"

#include <functional>
#include <string>

namespace engine {
class Host;
}

namespace orbilune {

/// The only way from one screen to another, and the bridge to the native host. It keeps no history:
/// going back is entering anew.
class MyApp {
public:
    /// Without a host, as everywhere but on Android, each host call has a fixed answer.
    MyApp(Game& game, Screens screens, engine::Host* host)
        : game_(game), screens_(std::move(screens)), host_(host)
    {}

    /// A tutorial pointer or text bubble is on the screen.
    bool gIsGuiding = false;

    void run() { enterSplashLayer(); }

    /// Fades to the scene through black; the first scene is run at once.
    void toScene(std::unique_ptr<engine::Node> scene);

    /// Makes the layer that `make` builds the running scene's content. Between ticks, the old
    /// content is removed and destroyed first, and the layer built once the input that asks for
    /// it has been handled; during a tick the layer enters before the old content leaves.
    using LayerFactory = std::function<std::unique_ptr<engine::Node>()>;
    void toLayer(LayerFactory make);

    void enterSplashLayer();
    void enterIndexScene(const HubArrival& arrival = {});
    void enterGiftScene();
    void enterLoadingScene(const BattleSetup& battle);
    void enterMainScene(const BattleSetup& battle);

    // These replace the hub scene's content.
    void enterIndexLayer();
    void enterMapScene(MapOptions options = {});
    void enterLotteryScene();
    void enterPlaneScene(Slot slot = Slot::body);
    void enterConsolidateScene(Slot slot);
    void enterUpgradeScene(Slot slot);
    void enterPlaneShowScene(int start);
    void enterEquipmentScene(Slot slot);

    // These lie over it.
    void enterDepotScene();
    void enterIllustrationsScene();

    int getVersion();
    void analyticsEvent(std::string_view id);
    /// For the ids that end in a level or a step.
    void analyticsEvent(std::string_view id, int suffix);
    void sendString(std::string_view text);
    void setAlarmNotif(int seconds);
    bool isConnect();
    std::string getDeviveId();

    /// For the host: ends the main loop.
    void toEnd();

private:
    void placeLayer(std::unique_ptr<engine::Node> layer);

    Game& game_;
    Screens screens_;
    engine::Host* host_;
    LayerFactory nextLayer_; ///< Waits for the old content to be swept away.
};

} // namespace orbilune
