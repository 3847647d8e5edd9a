#pragma once

#include "engine/core/Random.h"

namespace orbilune {

class Harness;

/// How far a player has come.
enum class Career {
    fresh,       ///< The first launch, with the whole tutorial ahead.
    midCampaign, ///< Some levels won, mixed gear, and perhaps short of something.
    maxed,       ///< Everything won, owned and raised, and every count at its limit.
};

/// Saves such a player's profile and store in a new game, and launches it again.
void startCareer(Harness& harness, Career career, engine::Random& random);

} // namespace orbilune
