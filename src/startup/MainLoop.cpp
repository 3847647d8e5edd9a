#include "startup/MainLoop.h"

#include "app/Game.h"
#include "config/Settings.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Window.h"

#include <fmt/core.h>

#include <thread>
#include <utility>

namespace orbilune {

using namespace engine;

namespace {

/// Puts the frame rate into the window's title once a second.
class FrameRateDisplay {
public:
    void countFrame(Window& window)
    {
        ++frames_;
        if (const Seconds elapsed = steadyNow() - since_; elapsed >= 1s) {
            window.setTitle(fmt::format("{:.1f} frames a second", frames_ / elapsed.count()));
            *this = {};
        }
    }

private:
    Seconds since_ = steadyNow();
    int frames_ = 0;
};

} // namespace

void runMainLoop(Game& game, Window& window, Renderer& renderer, const QuitSignals& signals,
                 std::function<void()> afterFirstFrame)
{
    FramePacer pacer(steadyNow());
    FrameRateDisplay frameRate;
    DrawList frame;

    // The first frame is drawn before the window's events are read: nothing that the player does
    // can show in it, and the first reading of them takes a millisecond or so.
    bool firstFrame = true;
    while (!game.director.hasEnded() && !signals.hasArrived()) {
        if (!std::exchange(firstFrame, false)) {
            for (const InputEvent& input : window.pollEvents())
                game.handle(input);
        }
        for (int ticks = pacer.beginFrame(steadyNow()); ticks > 0; --ticks)
            game.tick();

        game.director.draw(frame);
        renderer.render(frame, window.viewport(), window.drawableSize());
        window.swap();
        if (afterFirstFrame)
            std::exchange(afterFirstFrame, nullptr)();
        if (DEBUG_FPS)
            frameRate.countFrame(window);
        std::this_thread::sleep_for(pacer.sleepTime(steadyNow()));
    }
}

} // namespace orbilune
