#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace orbilune {

class Game;

/// The briefings of the map's levels. The caller adds one to the hub scene; it removes itself.
/// Neither tests the star total: the map opens only levels that it has reached.
namespace LevelInfoUI {

/// For normal and elite levels. It leads the walkthrough on to the first battle.
std::unique_ptr<engine::Node> newLevelInfoLayer(Game& game, int level, int starTotal);

/// With a preview of the boss.
std::unique_ptr<engine::Node> newBossLevelInfoLayer(Game& game, int level, int starTotal);

} // namespace LevelInfoUI

} // namespace orbilune
