#pragma once

#include "app/layers/hangar/FamilyList.h"

namespace orbilune {

class Guide;

/// Changes the piece that the fighter wears in a slot. It sends `EquipmentChanged` and removes
/// itself when the player has chosen one.
class EquipmentLayer : public FamilyList {
public:
    EquipmentLayer(Game& game, Slot slot);

private:
    void onEnter() override;
    void furnish(ItemRow& row, const LiveEquipment& piece) override;
    void close() override { removeFromParent(); }

    void pointAtFirstSpare();
    void putOn(const LiveEquipment& piece);

    Guide& guide_;
};

} // namespace orbilune
