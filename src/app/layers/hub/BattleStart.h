#pragma once

// What the briefings and the activity panels do with the outcome of their start checks.

#include "app/Navigation.h"
#include "rules/StartChecks.h"

namespace orbilune {

/// Lays the refusal's dialog over the running scene. Only the warning of low power may call
/// `fightAnyway`.
void showRefusal(Game& game, StartRefusal refusal, std::function<void()> fightAnyway);

/// Leaves the hub for the battle's loading screen. The battle of a map level tells the top bar, so
/// that it asks for no reminder of full energy; an activity's battle does not, and one is asked
/// for.
void leaveForBattle(Game& game, const BattleSetup& battle);

} // namespace orbilune
