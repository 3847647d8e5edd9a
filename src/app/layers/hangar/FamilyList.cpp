/*
 * Fills an overlay with a row for each piece that the user data returns for the slot, and leaves
 * the row's control and the way of closing to the subclass.
 */
#include "app/layers/hangar/FamilyList.h"

#include "config/Layouts.h"

namespace orbilune {

using namespace engine;

FamilyList::FamilyList(Game& game, Slot slot, const ItemRow::Wording& wording)
    : Layer(game),
      layout_(addLayout(GAME_UI::N_EQUIPMENT_SEL_UI)),
      list_(layout_.get<ListView>("list")),
      slot_(slot),
      wording_(wording)
{
    layout_.get<Label>("title").setText(familyCaption(slot));
    onPress(layout_.get<Widget>("close"), [this] { close(); });
}

// Not in the constructor, where `furnish` could not yet be called.
void FamilyList::onEnter()
{
    // The row builder looks pieces up by index in this member, so it is filled before the rows are
    // added.
    pieces_ = game_.dataUser().getAll(slot_);
    list_.addRows(pieces_.size(), ItemRow::height,
                  [this](std::size_t i) { return buildRow(pieces_[i], static_cast<int>(i) + 1); });
}

std::unique_ptr<ItemRow> FamilyList::buildRow(const LiveEquipment& piece, int number)
{
    auto row = std::make_unique<ItemRow>(game_, *this, *piece, wording_);
    // Numbers start at 1, so the piece at index 0 becomes "row1".
    row->setName(fill("row%d", number));
    furnish(*row, piece);
    return row;
}

} // namespace orbilune
