#pragma once

#include "app/layers/common/ItemInfo.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace orbilune {

/// An item's picture over its tinted shadow, in the frame of its quality. It is square, is named
/// "item" and its code, and lets touches pass until it is given a handler.
class ItemCell : public engine::Widget {
public:
    /// For equipment, the code is `codeOfEquipment(id)`.
    ItemCell(Game& game, int itemCode, double side);

    /// Puts a cell in a layout's empty `holder`, as large as fits and behind the holder's own
    /// children. It replaces the cell that was put there before.
    static ItemCell& placeIn(engine::Node& holder, Game& game, int itemCode);

    /// A text such as "X10" in the bottom right corner.
    void setCount(std::string_view text);

    /// Blackens the picture, for an item that the player lacks.
    void showAsSilhouette();

    /// Darkens the frame and the picture; white undoes it.
    void setTint(engine::Color tint);

    void hideShadow();

    /// Shows another frame in place of the item's usual one.
    void setPicture(std::string_view frame, double scale);

    /// A tap plays the touch sound and opens the item's pop-up on `host`, the screen that the cell
    /// is part of.
    void showInfoOnTap(engine::Node& host, ItemSource source = ItemSource::drop);
    void showInfoOnTap(engine::Node& host, const EquipmentItem& piece);

private:
    Game& game_;
    int itemCode_;
    engine::Label* count_ = nullptr;
};

/// Draws the frame, the shadow and the picture over the whole of a square `box`.
void addItemLook(engine::Node& box, Game& game, const ItemLook& look);

/// Fills a layout's empty `holder` with a star for each step of `quality`, from the left and as
/// high as the holder, in place of those that it had. Without a `pitch` they stand side by side.
void showQualityStars(engine::Node& holder, Game& game, int quality,
                      std::optional<double> pitch = {});

} // namespace orbilune
