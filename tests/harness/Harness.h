#pragma once

#include "app/Game.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "harness/Doubles.h"
#include "harness/Look.h"

namespace orbilune {

struct HarnessOptions {
    std::filesystem::path saveDir;
    engine::Size visibleSize{640, 960};
    engine::Platform platform = engine::Platform::desktop;
    engine::DateTime time{2026, 3, 14, 10, 0, 0};
    bool usesSoundCard = false; ///< In place of the recording audio.
    std::filesystem::path entryFolder = engine::programFolder(); ///< The folder that holds "res".
    /// Reads only the sizes of pictures, which is all that a game needs that no shot is taken of.
    bool isNeverShown = false;
};

class MainLayer;

struct FightResult {
    bool won = false;
    double hp = 0; ///< Percent of the fighter's hp that is left.
    int ticks = 0;

    bool operator==(const FightResult&) const = default;
};

/// The real game with no window, on a virtual clock, played through the same road as the window's
/// input. What cannot be done throws.
class Harness {
public:
    /// Launches the game. Its lines go to `sink`.
    Harness(HarnessOptions options, engine::Log::Sink sink);
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness();

    VirtualClock clock;
    RecordingHost host;
    RecordingAudio audio;

    /// Called after every tick, whoever is waiting.
    std::function<void()> afterTick;

    Game& game() { return *game_; }
    engine::Files& files() { return files_; }
    const std::filesystem::path& saveDir() const { return options_.saveDir; }

    /// Closes the game as the window's close button does.
    void close();

    /// Closes the game if it is running, and launches it again from what it has saved.
    void restart();

    void wait(int ticks);
    void wait(engine::Seconds time);

    /// Ticks until `condition` holds; throws, naming `what`, when `limit` passes first.
    void waitUntil(std::string_view what, const std::function<bool()>& condition,
                   engine::Seconds limit = engine::Seconds{30});

    /// Waits until the named scene runs and its fade is over.
    void waitForScene(std::string_view name);

    // No time passes in these.
    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);
    void back();

    /// Down, one tick, up.
    void tap(engine::Vec2 point);

    /// Down, an even move over `ticks`, up.
    void drag(engine::Vec2 from, engine::Vec2 to, int ticks);

    Look look() const;

    /// From the hub scene, opens the loading screen of a map or activity level. Level records that
    /// are missing are added.
    void startLevel(int id);

    /// The fight that is on the screen.
    const MainLayer& battle();

    /// Waits for the battle, then lets the autopilot fly until it is won or the fighter is out.
    FightResult fight();

    /// The same, flown with the limits of a person, whose mistakes `seed` decides.
    FightResult fightAsPerson(std::uint64_t seed);

    /// Draws the frame with the real renderer into a PNG.
    void shot(const std::string& file);

private:
    struct Camera;

    FightResult fight(std::optional<std::uint64_t> personSeed);

    HarnessOptions options_;
    engine::Log log_;
    engine::Files files_;
    std::unique_ptr<engine::AudioEngine> soundCard_;
    std::unique_ptr<Camera> camera_;
    std::optional<Game> game_;
};

} // namespace orbilune
