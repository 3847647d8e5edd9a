/*
 * Lists the pieces for one slot and equips the one the player picks. FamilyList builds the rows
 * and calls furnish(), which marks a worn piece and gives the others a button that leads to
 * putOn(). While the walkthrough's equip step is pending, onEnter() points the guide at the first
 * spare piece.
 */
#include "app/layers/hangar/EquipmentLayer.h"

#include "app/layers/guide/Guide.h"
#include "config/Keys.h"
#include "rules/Equipping.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr ItemRow::Wording wording{
    .attack = ENGLISH::attackAmount, .firstLineEnd = 20, .secondLineEnd = 70};
constexpr GuidePlace pointerPlace{.z = 10000};
constexpr std::size_t firstSpareRow = 1;

} // namespace

EquipmentLayer::EquipmentLayer(Game& game, Slot slot)
    : FamilyList(game, slot, wording), guide_(add<Guide>(game))
{
    game_.app.gIsGuiding = false;
    onAndroidBack([this] {
        if (!game_.app.gIsGuiding)
            close();
    });
}

void EquipmentLayer::onEnter()
{
    FamilyList::onEnter();
    // The base class must have filled the list by now. More than one row means that a spare
    // follows the worn piece.
    if (game_.isStepPending(GAME_KEY::USE_EQUIMENT) && list_.rowCount() > firstSpareRow)
        pointAtFirstSpare();
}

void EquipmentLayer::pointAtFirstSpare()
{
    // A drag through the pointer's hole could carry the only live button out of sight.
    list_.setDraggable(false);
    guide_.pointAt(*list_.row(firstSpareRow).findByName("equip"), pointerPlace);
}

void EquipmentLayer::furnish(ItemRow& row, const LiveEquipment& piece)
{
    if (piece->tag == EquipmentTag::worn)
        row.showEquippedMark();
    else
        onPress(row.showEquipButton(), [this, piece] { putOn(piece); });
}

void EquipmentLayer::putOn(const LiveEquipment& piece)
{
    // The step is finished only if dismiss() returns true; otherwise the change of piece leaves
    // the walkthrough as it was.
    if (guide_.dismiss())
        game_.finishStep(GAME_KEY::USE_EQUIMENT);
    equip(game_.dataUser(), piece);
    game_.events.send(EquipmentChanged{});
    close();
}

} // namespace orbilune
