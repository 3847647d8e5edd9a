/*
 * Drives a real game tick by tick and reads back what it shows. The constructor sets up the clock,
 * log, files and sound, and restart() builds the game on them, so they outlast each launch. Time
 * passes only through wait(int), which the other waits, tap() and drag() come down to. Touches go
 * in as events between ticks, and look() and shot() read the scene that results.
 */
#include "harness/Harness.h"

#include "config/Settings.h"
#include "engine/platform/Window.h"
#include "startup/Startup.h"
#include "support/DriverAllocations.h"

#include <cmath>
#include <stdexcept>

namespace orbilune {

using namespace engine;

/// A GL context is slow to open, so there is none until the first picture is taken.
struct Harness::Camera {
    Camera(WindowSize size, const Files& files, Log& log)
        : window({.size = size, .offscreen = true}), renderer(files, log, greyShader)
    {}

    // Declared before the renderer, so that the GL context exists when the renderer is built and
    // still does when it is destroyed.
    Window window;
    Renderer renderer;
};

Harness::Harness(HarnessOptions options, Log::Sink sink)
    : clock(options.time),
      options_(std::move(options)),
      log_(std::move(sink)),
      files_(openFiles(options_.entryFolder, options_.saveDir,
                       options_.platform == Platform::android ? host.getVersionCode()
                                                              : DEFAULT_VERSION_CODE,
                       log_)),
      soundCard_(options_.usesSoundCard ? openAudio(files_, log_) : nullptr)
{
    restart();
}

// Defaulted here, where Camera is complete, as the unique_ptr to it needs.
Harness::~Harness() = default;

void Harness::close()
{
    game_.reset();
}

void Harness::restart()
{
    // A game that still runs is destroyed before the new one is built, so two never share the
    // files.
    game_.emplace(Environment{log_, clock, files_, soundCard_ ? *soundCard_ : audio,
                              options_.visibleSize, options_.platform, &host,
                              AsyncDelivery::nextTick},
                  allScreens());
    if (options_.isNeverShown)
        game_->assets.textures.readSizesOnly();
    game_->app.run();
}

void Harness::wait(int ticks)
{
    for (; ticks > 0; --ticks) {
        // The clock moves first, so the game's tick already sees the new time.
        clock.tick();
        game_->tick();
        if (afterTick)
            afterTick();
    }
}

void Harness::wait(Seconds time)
{
    wait(static_cast<int>(std::lround(time / tickLength)));
}

void Harness::waitUntil(std::string_view what, const std::function<bool()>& condition,
                        Seconds limit)
{
    // The condition is tested before the first tick, so one that already holds takes no time.
    for (Seconds waited{}; !condition(); waited += tickLength) {
        if (waited > limit) {
            throw std::runtime_error(
                fmt::format("waited {} s in vain for {}", limit.count(), what));
        }
        wait(1);
    }
}

void Harness::waitForScene(std::string_view name)
{
    waitUntil(name, [&] { return game_->scene().name() == name && !game_->director.isFading(); });
}

void Harness::touch(TouchPhase phase, Vec2 point, int finger)
{
    game_->handle(TouchEvent{phase, {{finger, point}}});
}

void Harness::back()
{
    game_->handle(BackKeyEvent{});
}

void Harness::tap(Vec2 point)
{
    touch(TouchPhase::began, point);
    wait(1);
    touch(TouchPhase::ended, point);
}

void Harness::drag(Vec2 from, Vec2 to, int ticks)
{
    touch(TouchPhase::began, from);
    for (int step = 1; step <= ticks; ++step) {
        // The 1.0 keeps this from being integer division: over 4 ticks the finger goes 0.25, 0.5,
        // 0.75 and 1 of the way.
        touch(TouchPhase::moved, from + (to - from) * (1.0 * step / ticks));
        wait(1);
    }
    touch(TouchPhase::ended, to);
}

Look Harness::look() const
{
    Look seen = lookAt(game_->scene());
    if (game_->director.isFading())
        seen.controls.clear();
    return seen;
}

void Harness::shot(const std::string& file)
{
    if (options_.isNeverShown)
        throw std::logic_error("a game that is never shown has no pixels to take a shot of");
    [[maybe_unused]] const testing_support::DriverAllocations driver;
    const Viewport whole{0, 0, static_cast<int>(options_.visibleSize.width),
                         static_cast<int>(std::lround(options_.visibleSize.height))};
    if (!camera_)
        camera_ = std::make_unique<Camera>(WindowSize{whole.width, whole.height}, files_, log_);

    DrawList frame;
    game_->director.draw(frame);
    camera_->renderer.render(frame, whole, {whole.width, whole.height});
    savePng(Renderer::capture(whole), file);
}

} // namespace orbilune
