/*
 * Builds the hangar from the player's data and keeps it in step with what is worn. The constructor
 * wires the tiles and the back key, then draws everything once through showFighter, which runs
 * again at each EquipmentChanged event. A tap on a tile opens the slot's details over the scene
 * and ends the walkthrough's pointer.
 */
#include "app/layers/hangar/PlaneLayer.h"

#include "app/layers/common/FiringDemo.h"
#include "app/layers/common/ItemCell.h"
#include "app/layers/hangar/HangarSteps.h"
#include "app/layers/hangar/PieceCard.h"
#include "app/layers/hangar/SlotDialog.h"
#include "app/sprites/Player.h"
#include "config/English.h"
#include "config/Images.h"
#include "config/Layouts.h"
#include "config/Texts.h"
#include "rules/CombatPower.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

constexpr double demoScale = 1.5;

} // namespace

PlaneLayer::PlaneLayer(Game& game, Slot /*slot*/)
    : HangarScreen(game, GAME_UI::N_PLANE_UI), guide_(add<Guide>(game))
{
    game_.display.addSpriteFramesWithFile(GAME_IMAGE::PLAYER_BULLET_FILE,
                                          GAME_IMAGE::PLAYER_BULLET_IMAGE);
    game_.audio.playBGMusic(GAME_SOUND::MENU_BG, AudioUtil::Repeat::loop);

    for (const Slot slot : allSlots) {
        onPress(layout_.get<Widget>(slotName(slot)), [this, slot] { openSlot(slot); });
        pulse(layout_.get(slotName(slot) + "/hint"));
    }
    onBack([this] { game_.app.enterIndexLayer(); });
    // The event reports later changes, so the first drawing needs the direct call below.
    game_.events.listen<EquipmentChanged>(*this, [this] { showFighter(); });

    showFighter();
    runWalkthroughStep();
}

void PlaneLayer::showFighter()
{
    for (const Slot slot : allSlots)
        showTile(slot);
    layout_.get<Label>("combatPower").setText(fill("%d", combatPower(game_.dataUser())));

    // The old demo's cycle is read before the demo is removed and is handed to its successor, so
    // the new one takes over from that cycle. On the first call there is no demo yet, and a
    // default cycle is used.
    const DemoCycle cycle = demo_ ? demo_->cycle() : DemoCycle{};
    demo_.remove();
    Node& bay = layout_.get("bay");
    demo_ = bay.add<FiringDemo>(createPlayer(game_), cycle);
    demo_->setPosition(bay.size().center());
    demo_->setScale(demoScale);
}

void PlaneLayer::showTile(Slot slot)
{
    const EquipData piece = game_.dataUser().getEquipData(slot);
    const std::string tile = slotName(slot);
    ItemCell::placeIn(layout_.get(tile + "/picture"), game_, codeOfEquipment(piece.id));
    showQualityStars(layout_.get(tile + "/stars"), game_, piece.quality);
    layout_.get<Label>(tile + "/level")
        .setText(fmt::format("{} Lv. {}/{}", familyCaption(slot), piece.level, piece.maxLevel));
    // The piece's attack field serves both wordings: for armor it is shown as life, for the other
    // slots as an attack rate.
    const Phrase stat = slot == Slot::armor ? ENGLISH::slotLife : ENGLISH::slotAttackRate;
    layout_.get<Label>(tile + "/stat").setText(fill(stat, piece.attack));
}

void PlaneLayer::openSlot(Slot slot)
{
    // The pointer aims at a tile, which the details are about to cover.
    guide_.dismiss();
    // The details outlive the hangar: the back key may put the hub screen under them, and their
    // buttons lead on from there.
    game_.scene().addChild(std::make_unique<SlotDialog>(game_, slot), hub::overlayZ);
}

void PlaneLayer::runWalkthroughStep()
{
    // Both steps concern the body slot. The equip step is tested first, so at most one pointer is
    // shown, and when neither step is due there is none.
    Node& tile = layout_.get(slotName(Slot::body));
    if (isEquipStepDue(game_, Slot::body)) {
        guide_.pointAt(tile, hangarPointer);
    } else if (isStrengthenStepDue(game_, Slot::body)) {
        guide_.pointAt(tile, hangarPointer,
                       GuideTip{GuideTip::Side::right, 10, GAME_GUIDE_TEXT::TEXT_14});
    }
}

} // namespace orbilune
