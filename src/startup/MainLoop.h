#pragma once

#include <functional>

namespace engine {
class QuitSignals;
class Renderer;
class Window;
} // namespace engine

namespace orbilune {

class Game;

/// Hands the window's input to the game, ticks it 60 times a second and draws it, until it ends.
/// `afterFirstFrame` runs once the first picture is on the screen.
void runMainLoop(Game& game, engine::Window& window, engine::Renderer& renderer,
                 const engine::QuitSignals& signals, std::function<void()> afterFirstFrame);

} // namespace orbilune
