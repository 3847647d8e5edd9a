/*
 * Fills the widgets under one card of a layout from a single piece. The constructor works out the
 * piece's info once, places the picture cell and writes the fixed texts; screens then add their
 * own wording through write and writeSkill, reading from info. Widgets are looked up by a path
 * that starts with the card's name, so one layout can hold several cards.
 */
#include "app/layers/hangar/PieceCard.h"

#include "app/Game.h"
#include "config/English.h"
#include "config/ItemImages.h"

namespace orbilune {

using namespace engine;

std::string slotName(Slot slot)
{
    constexpr NumberedTable<const char*, allSlots.size()> names{
        {"body", "armor", "wingman", "weapon"}};
    return names[static_cast<int>(slot)];
}

// cell_ is initialised through pathOf, which reads card_, so card_ must stay declared ahead of
// cell_ in the class.
PieceCard::PieceCard(Game& game, Layout& layout, std::string card, const EquipmentItem& piece)
    : layout_(layout),
      card_(std::move(card)),
      info_(equipmentInfo(game.tables(), piece)),
      cell_(ItemCell::placeIn(layout.get(pathOf("picture")), game, codeOfEquipment(piece.id)))
{
    showQualityStars(layout.get(pathOf("stars")), game, info_.look.quality);
    write("name", info_.name).setColor(EQUIMENT_QUARITY_COLOR[info_.look.quality]);
    write("statCaption", info_.isAttack ? ENGLISH::attack : ENGLISH::life);
    write("stat", info_.attack);
}

std::string PieceCard::pathOf(std::string_view widget) const
{
    // Card "current" and widget "stars" give "current/stars".
    return card_ + '/' + std::string(widget);
}

Label& PieceCard::write(std::string_view label, std::string_view text) const
{
    Label& written = layout_.get<Label>(pathOf(label));
    written.setText(text);
    return written;
}

void PieceCard::writeSkill(std::string_view skill, std::string_view effect) const
{
    write("skill", skill);
    write("effect", effect).setVisible(info_.hasSkill());
    layout_.get(pathOf("skillCaption")).setVisible(info_.hasSkill());
}

} // namespace orbilune
