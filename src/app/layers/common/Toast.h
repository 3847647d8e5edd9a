#pragma once

#include "engine/core/Time.h"

#include <string_view>

namespace orbilune {

class Game;

namespace Toast {

/// Shows one line in the middle of the running scene. It stays still for `stay`, then rises and
/// fades.
void show(Game& game, std::string_view text, engine::Seconds stay = engine::Seconds{1.5});

} // namespace Toast
} // namespace orbilune
