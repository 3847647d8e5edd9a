/*
 * Shows the worn piece of one slot at a time and sends the player on to change, advance or
 * strengthen it. slot_ is the shared state: show sets it along with the tabs and the card, and the
 * action buttons and the walkthrough read it when they run. So they act on the tab in view, not on
 * the slot the dialog was opened with.
 */
#include "app/layers/hangar/SlotDialog.h"

#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/hangar/HangarSteps.h"
#include "app/layers/hangar/PieceCard.h"
#include "config/Layouts.h"
#include "config/Texts.h"
#include "engine/ui/Button.h"

namespace orbilune {

using namespace engine;

namespace {

std::string tabOf(Slot slot)
{
    return slotName(slot) + "Tab";
}

} // namespace

SlotDialog::SlotDialog(Game& game, Slot slot)
    : Dialog(game, GAME_UI::N_ZHUANGBEIXX_DIALOG_UI, "panel", Motion::bounce),
      slot_(slot),
      guide_(add<Guide>(game))
{
    for (const Slot tab : allSlots) {
        layout.get<Label>(tabOf(tab) + "/caption").setText(familyCaption(tab));
        onButton(tabOf(tab), [this, tab] { show(tab); });
    }
    onButton("close", [this] { close(); });
    onAction("change", [this](Slot shown) {
        game_.scene().addChild(std::make_unique<EquipmentLayer>(game_, shown), hub::overlayZ);
    });
    onAction("advance", [this](Slot shown) { game_.app.enterUpgradeScene(shown); });
    onAction("strengthen", [this](Slot shown) { game_.app.enterConsolidateScene(shown); });

    show(slot);
    // The step is chosen when the timer fires, for the slot shown by then.
    after(0.05s, [this] { runWalkthroughStep(); });
}

// Wires a button to close the dialog and then run the action with the slot shown at the time of
// the press.
void SlotDialog::onAction(std::string_view button, std::function<void(Slot)> action)
{
    // Closing comes first, for it ends this dialog's pointer and the next screen may show its own.
    onButton(button, [this, action = std::move(action)] {
        close();
        // slot_ and action are read after close(), so the dialog must still exist when close()
        // returns.
        action(slot_);
    });
}

void SlotDialog::show(Slot slot)
{
    slot_ = slot;
    for (const Slot tab : allSlots)
        layout.get<Button>(tabOf(tab)).setSelected(tab == slot);

    // getWorn is dereferenced unchecked: the slot must have a worn piece.
    const PieceCard card(game_, layout, "piece", *game_.dataUser().getWorn(slot));
    card.write("family", card.info().type);
    card.write("level", card.info().level);
    // Works on a copy, since the card's info is const. Line breaks are removed without a space in
    // their place: "ab\ncd" becomes "abcd".
    std::string effect = card.info().describe;
    std::erase(effect, '\n');
    card.writeSkill(skillLine(card.info()), effect);
}

void SlotDialog::runWalkthroughStep()
{
    // As in the hangar, the equip step goes first, but here the pointer aims at the button that
    // carries the step out.
    if (isEquipStepDue(game_, slot_)) {
        guide_.pointAt(layout.get("change"), hangarPointer);
    } else if (isStrengthenStepDue(game_, slot_)) {
        guide_.pointAt(layout.get("strengthen"), hangarPointer,
                       GuideTip{GuideTip::Side::top, 130, GAME_GUIDE_TEXT::TEXT_15});
    }
}

} // namespace orbilune
