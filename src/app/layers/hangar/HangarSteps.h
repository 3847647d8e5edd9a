#pragma once

// The hangar's steps of the walkthrough. A step that cannot be carried out now is not due: it stays
// pending for a later visit, so that no pointer leads to a dead end.

#include "app/layers/guide/Guide.h"

namespace orbilune {

inline constexpr GuidePlace hangarPointer{.z = 987653, .tag = 54555};

/// Needs a piece for the slot in the depot.
bool isEquipStepDue(Game& game, Slot slot);

/// Needs fodder, and a worn piece that can still gain from it.
bool isStrengthenStepDue(Game& game, Slot slot);

} // namespace orbilune
