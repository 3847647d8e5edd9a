/*
 * Decides whether a walkthrough step is both pending and possible for a slot, from the current
 * user data.
 */
#include "app/layers/hangar/HangarSteps.h"

#include "config/Keys.h"
#include "rules/Strengthening.h"

namespace orbilune {

bool isEquipStepDue(Game& game, Slot slot)
{
    return game.isStepPending(GAME_KEY::USE_EQUIMENT) &&
           !game.dataUser().getAll(slot, false).empty();
}

bool isStrengthenStepDue(Game& game, Slot slot)
{
    // The worn piece is dereferenced before any check, so the slot must have one.
    const EquipmentItem& worn = *game.dataUser().getWorn(slot);
    return game.isStepPending(GAME_KEY::CONSOLIDATE_PROGRESS) &&
           !LevelCurve(game.tables().dataProp, worn.id).isAtMaximum(worn.level, worn.experience) &&
           !fodderFor(game.dataUser(), worn).empty();
}

} // namespace orbilune
