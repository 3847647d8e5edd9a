#pragma once

// What the battle announces over the fight. Each goes by itself unless it says otherwise.

#include "app/Display.h"

#include <functional>

namespace orbilune {

class Game;

/// The name of a bomb or a shield, rising from `at`.
std::unique_ptr<engine::Node> newRisingBanner(const Display& display, std::string_view frame,
                                              engine::Vec2 at);

/// The name of a power-up, in a flash of light.
std::unique_ptr<engine::Node> newPickUpBanner(const Display& display, std::string_view frame,
                                              engine::Vec2 at);

/// The flash of a bomb. Its first page, the light that gathers, is read only while the fighter has
/// bombs in stock; the nova, one of the largest pictures of the battle, once a bomb is dropped
/// (`readBombNova`). A page of the nova that is not in by the time that its first frame is due is
/// read then.
std::unique_ptr<engine::Node> newBombFlash(Game& game);

/// Reads the pages of the bomb's nova from `page` on, one after another, each decoded on a thread
/// of its own and added on the first tick after, while `battle` lasts.
void readBombNova(Game& game, engine::Node& battle, int page = 1);

/// Each calls `done` when it has blinked. The banner of a defeat stays.
std::unique_ptr<engine::Node> newVictoryBanner(const Display& display, std::function<void()> done);
std::unique_ptr<engine::Node> newDefeatBanner(const Display& display, std::function<void()> done);

} // namespace orbilune
