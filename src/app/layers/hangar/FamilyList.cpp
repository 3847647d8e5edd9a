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
    int count = 0;
    for (const LiveEquipment& piece : game_.dataUser().getAll(slot_)) {
        list_.addRow(ItemRow::height,
                     [this, piece, number = ++count] { return buildRow(piece, number); });
    }
}

std::unique_ptr<ItemRow> FamilyList::buildRow(const LiveEquipment& piece, int number)
{
    auto row = std::make_unique<ItemRow>(game_, *this, *piece, wording_);
    row->setName(fill("row%d", number));
    furnish(*row, piece);
    return row;
}

} // namespace orbilune
