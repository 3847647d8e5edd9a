#pragma once

#include "app/layers/common/PubDialog.h"

/// What the spending dialog and the not-enough-diamonds dialog both hand out. Each grant is saved
/// at once, as its price is, and announced by a toast.
namespace orbilune::PubDialog {

/// Above whatever opened the dialog that leads to a depot expansion.
inline constexpr int expansionZ = 10000;

void grantFullEnergy(Game& game);
void grantSupplies(Game& game, Supplies supplies);
void grantDepotPlaces(Game& game);

inline void callIfSet(const Handler& handler)
{
    if (handler)
        handler();
}

/// Of the battle's dialogs, these are the supplies offer and the revive offer. Only the first holds
/// the battle and lets it go, so it is the holder that a `resume` names.
inline void tellBattle(Game& game, MainLayerEvent::Type type)
{
    game.events.send(MainLayerEvent{type, MainLayerEvent::Holder::suppliesOffer});
}

} // namespace orbilune::PubDialog
