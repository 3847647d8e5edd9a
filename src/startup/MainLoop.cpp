#include "startup/MainLoop.h"

#include "app/Game.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"

#include <thread>

namespace orbilune {

using namespace engine;

void runMainLoop(Game& game, Window& window, Renderer& renderer)
{
    const auto now = [] { return Seconds(std::chrono::steady_clock::now().time_since_epoch()); };
    FramePacer pacer(now());
    DrawList frame;

    while (!game.director.hasEnded()) {
        for (const InputEvent& input : window.pollEvents())
            game.handle(input);
        for (int ticks = pacer.beginFrame(now()); ticks > 0; --ticks)
            game.tick();

        game.director.draw(frame);
        renderer.render(frame, window.viewport());
        window.swap();
        std::this_thread::sleep_for(pacer.sleepTime(now()));
    }
}

} // namespace orbilune
