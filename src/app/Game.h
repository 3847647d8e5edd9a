#pragma once

#include "app/AudioUtil.h"
#include "app/Display.h"
#include "app/Events.h"
#include "app/MyApp.h"
#include "data/DataTables.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventBus.h"
#include "engine/ui/LayoutReader.h"
#include "profile/DataUser.h"

namespace orbilune {

/// All that a game takes from the world around it. The same environment and the same input give the
/// same game.
struct Environment {
    engine::Log& log;
    const engine::Clock& clock;
    const engine::Files& files;
    engine::AudioEngine& audio;
    engine::Size visibleSize;
    engine::Platform platform = engine::Platform::desktop;
    engine::Host* host = nullptr; ///< Called only on Android.
    engine::AsyncDelivery delivery = engine::AsyncDelivery::whenDecoded;
};

/// One running game: the services that every screen is handed.
class Game {
public:
    Game(const Environment& environment, Screens screens);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// The running scene gets its exit calls while every service is still there.
    ~Game();

    const engine::Platform platform;
    engine::Log& log;
    const engine::Clock& clock;
    engine::Random random;
    engine::KeyValueStore store;
    engine::Assets assets;
    engine::LayoutReader layouts;
    engine::EventBus events;
    engine::Director director;
    Display display;
    AudioUtil audio;
    MyApp app;
    /// The hub scene's sheets, read ahead behind the splash and after each battle, and held until
    /// the loading screen of the next battle comes (`LoadingScene`).
    std::vector<engine::SheetHold> hubSheets;

    /// Both are read at their first use, which is behind the splash picture.
    const DataTables& tables();
    DataUser& dataUser();

    /// The running scene. There is one from `MyApp::run` on.
    engine::Node& scene() const { return *director.runningScene(); }

    /// The steps of the tutorial, by their `GAME_KEY` names. Finishing one is stored at once.
    bool isStepPending(std::string_view key) const;
    void finishStep(std::string_view key);

    void handle(const engine::InputEvent& input);
    void tick();

    bool isTicking() const { return phase_ == Phase::tick; }

    /// Runs `work` once the nodes that have been removed are destroyed, and the sheets that only
    /// they held released: when the input that is being handled is done, or else at once. Not
    /// for a tick, whose own sweep comes at its end.
    void whenSwept(std::function<void()> work);

private:
    class SaveBatch;
    enum class Phase { idle, input, tick };

    /// Destroys the nodes that have been removed, and releases what only they held.
    void sweep();
    /// Whether there was anything to release.
    bool releaseHeld();

    const engine::Files& files_;
    std::optional<DataTables> tables_;
    std::optional<DataUser> dataUser_;
    Phase phase_ = Phase::idle;
    std::vector<std::function<void()>> afterInput_;
};

} // namespace orbilune
