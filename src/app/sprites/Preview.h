#pragma once

#include "app/sprites/Craft.h"

namespace orbilune {

/// The first body of the model `type`, 1 to 3, by itself: a picture that owes nothing to the
/// profile.
std::unique_ptr<Craft> showPlayer(Game& game, int type);

} // namespace orbilune
