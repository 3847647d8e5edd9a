#pragma once

// The two far planes of the world map.

#include <memory>

namespace engine {
class Node;
}

namespace orbilune {

class Display;

/// The height of the background's picture, by which the whole map is measured.
inline constexpr double mapTileHeight = 1000;

std::unique_ptr<engine::Node> newMapBackground(const Display& display);

/// The planets, suns and rocks between the background and the road.
std::unique_ptr<engine::Node> newMapDecorations(const Display& display);

} // namespace orbilune
