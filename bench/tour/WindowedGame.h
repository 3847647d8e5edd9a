#pragma once

#include "common/Samples.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Window.h"
#include "game/TestGame.h"

namespace orbilune {

enum class Pace { realTime, flatOut };

/// A game that is played by a script, with sound, and shows every tick in a real window.
class WindowedGame : public TestGame {
public:
    /// Shows the first frame.
    WindowedGame(engine::Window& window, Pace pace);
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;
    ~WindowedGame();

    static void printHeadings();

    /// Plays one leg of a tour, and prints a line about its frames.
    void measure(std::string_view name, const std::function<void()>& play);

private:
    struct Leg {
        Samples milliseconds;
        Samples drawCalls;
        Samples overdraw;
        int lateFrames = 0;
    };

    void showFrame();

    engine::Window& window_;
    const Pace pace_;
    engine::Renderer renderer_;
    engine::DrawList frame_;
    engine::Seconds frameStart_{};
    engine::Seconds frameDue_{};
    Leg leg_;
};

} // namespace orbilune
