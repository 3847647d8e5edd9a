#pragma once

#include <functional>
#include <memory>

namespace engine {
class Node;
}

namespace orbilune {

class Game;

namespace GiftLayer {

/// Where in a battle the pack is offered.
enum class Kind { none, hpGift, pauseGift };

/// The gift pack's panel. `onDone` is called when the pack is taken and, in a battle, also when the
/// panel is closed.
std::unique_ptr<engine::Node> createGiftLayer(Game& game, std::function<void()> onDone = {},
                                              Kind kind = Kind::none);

/// Loops the glitter of a button that opens the pack over that button's centre.
void addShimmer(Game& game, engine::Node& button);

} // namespace GiftLayer
} // namespace orbilune
