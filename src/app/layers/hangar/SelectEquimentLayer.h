#pragma once

#include "app/layers/hangar/FamilyList.h"

namespace orbilune {

/// Lets the player pick one piece of a slot's family, worn or not. It changes nothing itself, and
/// removes itself a moment after the pick. Whoever opens it removes it on leaving.
class SelectEquimentLayer : public FamilyList {
public:
    using Handler = std::function<void(const LiveEquipment&)>;

    /// `handler` is called at most once. An empty one is refused with an exception.
    SelectEquimentLayer(Game& game, Slot slot, Handler handler);

private:
    void furnish(ItemRow& row, const LiveEquipment& piece) override;
    void close() override;

    Handler handler_;
    bool isClosing_ = false;
};

} // namespace orbilune
