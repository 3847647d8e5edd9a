#pragma once

#include "app/layers/common/ItemCell.h"
#include "engine/ui/Layout.h"

namespace orbilune {

/// What the hangar's layouts call a slot's tile or tab.
std::string slotName(Slot slot);

/// Describes a piece in the widgets under a card of a layout. Making one fills "picture", "name",
/// "stars", "statCaption" and "stat"; the rest each screen words in its own way.
class PieceCard {
public:
    PieceCard(Game& game, engine::Layout& layout, std::string card, const EquipmentItem& piece);

    const EquipmentInfo& info() const { return info_; }
    ItemCell& cell() const { return cell_; }

    engine::Label& write(std::string_view label, std::string_view text) const;

    /// Fills "skill" and "effect". Without a skill, "effect" and "skillCaption" are hidden.
    void writeSkill(std::string_view skill, std::string_view effect) const;

private:
    std::string pathOf(std::string_view widget) const;

    engine::Layout& layout_;
    std::string card_;
    EquipmentInfo info_;
    ItemCell& cell_;
};

} // namespace orbilune
