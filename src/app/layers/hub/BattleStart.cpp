/*
 * Turns a refused start into the matching dialog and hands an accepted battle to the loading
 * scene. Map levels and activities share both functions, and leaveForBattle() tells them apart by
 * whether activityLevel is set.
 */
#include "app/layers/hub/BattleStart.h"

#include "app/layers/common/PubDialog.h"
#include "config/English.h"

namespace orbilune {
namespace {

constexpr int depotDialogZ = 11;

} // namespace

void showRefusal(Game& game, StartRefusal refusal, std::function<void()> fightAnyway)
{
    engine::Node& scene = game.scene();
    switch (refusal) {
    case StartRefusal::energyShort:
        scene.addChild(PubDialog::newEnergyOffer(game));
        break;
    case StartRefusal::noAttemptsLeft:
        scene.addChild(
            PubDialog::newConditionDialog(game, {.notice = PubDialog::Notice::noAttemptsLeft,
                                                 .str = ENGLISH::noAttemptsLeft.str()}));
        break;
    case StartRefusal::lowPower:
        // The callback moves into this dialog; the other cases drop it uncalled.
        scene.addChild(PubDialog::newBattleDialog(game, std::move(fightAnyway)));
        break;
    case StartRefusal::depotFull:
        scene.addChild(PubDialog::newDepotChooseDialog(game), depotDialogZ);
        break;
    }
}

void leaveForBattle(Game& game, const BattleSetup& battle)
{
    // Briefing::launch() leaves activityLevel empty, while ActivityPanel::launch() passes its row,
    // so only the former's battles send the event.
    if (!battle.activityLevel)
        game.events.send(TopLayerEvent{TopLayerEvent::Data::loadingLayer});
    game.app.enterLoadingScene(battle);
}

} // namespace orbilune
