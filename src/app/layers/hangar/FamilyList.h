#pragma once

#include "app/Layer.h"
#include "app/layers/common/ItemRow.h"
#include "engine/ui/ListView.h"

namespace orbilune {

/// An overlay that lists the worn piece of a slot, then the depot's pieces of the same family. The
/// rows are named "row1", "row2" and so on.
class FamilyList : public Layer {
protected:
    FamilyList(Game& game, Slot slot, const ItemRow::Wording& wording);

    void onEnter() override;

    /// Gives a row that has just been built its control.
    virtual void furnish(ItemRow& row, const LiveEquipment& piece) = 0;
    virtual void close() = 0;

    engine::Layout& layout_;
    engine::ListView& list_;

private:
    std::unique_ptr<ItemRow> buildRow(const LiveEquipment& piece, int number);

    Slot slot_;
    ItemRow::Wording wording_;
    std::vector<LiveEquipment> pieces_; ///< In the order of the rows.
};

} // namespace orbilune
