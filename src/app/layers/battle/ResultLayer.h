#pragma once

#include "app/Navigation.h"

/// What the hub scene shows after a battle.
namespace orbilune::ResultLayer {

/// Building it applies the battle's awards and its energy charge to the profile.
std::unique_ptr<engine::Node> newWinLayer(Game& game, const BattleResult& result);

/// A defeat awards nothing and costs nothing.
std::unique_ptr<engine::Node> newLoseLayer(Game& game);

} // namespace orbilune::ResultLayer
