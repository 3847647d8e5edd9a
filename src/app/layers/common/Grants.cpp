/*
 * Raises the player's energy, supplies or depot places and confirms each with a toast.
 */
#include "app/layers/common/Grants.h"

#include "app/layers/common/Toast.h"
#include "config/English.h"

namespace orbilune::PubDialog {

using namespace engine;

namespace {

constexpr int suppliesPerPurchase = 10;

} // namespace

void grantFullEnergy(Game& game)
{
    DataUser& user = game.dataUser();
    // Adds just the shortfall: if the maximum were 100 and 30 were left, 70 would be added.
    user.increaseEnergy(double{maxEnergy} - user.getEnergy());
    Toast::show(game, ENGLISH::energyRefilled, 1s);
}

void grantSupplies(Game& game, Supplies supplies)
{
    DataUser& user = game.dataUser();
    if (supplies == Supplies::boom)
        user.increaseBoomNum(suppliesPerPurchase);
    else
        user.increaseProtectNum(suppliesPerPurchase);
    // Written after the increase, so that the file holds the new number.
    user.writePlayerData2File();
    Toast::show(game, ENGLISH::purchased, 1s);
}

void grantDepotPlaces(Game& game)
{
    game.dataUser().increaseDepotMaxCapacity();
    game.dataUser().writePlayerData2File();
    Toast::show(game, ENGLISH::depotExpanded);
}

} // namespace orbilune::PubDialog
