#pragma once

#include "app/layers/common/ItemCell.h"
#include "config/English.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace orbilune {

/// A row of an item list: picture, name, stars and figures, and at its right end whichever control
/// the list asks for. A tap on the picture opens the item's pop-up on `host`, the list's screen.
class ItemRow : public engine::Widget {
public:
    /// For `ListView::addRow`. A row is 568 wide.
    static constexpr double height = 160;

    /// What the lists put differently.
    struct Wording {
        Phrase attack = ENGLISH::attackRate;
        /// The bytes of a skill's description at which its two lines end.
        std::size_t firstLineEnd = 0;
        std::size_t secondLineEnd = 0;
        Phrase propCaption = ENGLISH::effect; ///< Leads the description of a prop.
        /// Whether a piece without a skill says "None" for its effect too, or leaves it out.
        bool namesMissingEffect = false;
    };

    /// A piece that the player owns, at its own level.
    ItemRow(Game& game, engine::Node& host, const EquipmentItem& piece, const Wording& wording);

    /// Any item; equipment is shown as the shop sells it.
    ItemRow(Game& game, engine::Node& host, int itemCode, const Wording& wording);

    /// The picture, for a count or a badge.
    ItemCell& cell() const { return cell_; }

    /// In place of the type that the item's pop-up names.
    void setType(std::string_view type);

    // The right end, which starts empty. The controls are named "equip", "buy" and "check".

    engine::Button& showEquipButton();
    engine::Button& showBuyButton(int price);
    /// `note` goes under the box.
    engine::CheckBox& showCheckBox(std::string_view note = {});
    void showEquippedMark();

private:
    ItemRow(Game& game, int itemCode);

    void describe(const EquipmentInfo& info, double attack, const Wording& wording);
    void describe(const PropInfo& info, const Wording& wording);
    void describeSkill(const EquipmentInfo& info, const Wording& wording);
    engine::Label& write(std::string_view label, std::string_view text);

    template <class T = engine::Node>
    T& reveal(std::string_view name);

    engine::Layout& layout_;
    ItemCell& cell_;
};

} // namespace orbilune
