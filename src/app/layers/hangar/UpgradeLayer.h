#pragma once

#include "app/layers/hangar/WorkshopScreen.h"
#include "rules/Advancing.h"

namespace orbilune {

/// The advance screen: turns a piece into the next item of its chain, for a second copy and three
/// materials or for diamonds alone.
class UpgradeLayer final : public WorkshopScreen {
public:
    UpgradeLayer(Game& game, Slot slot);

private:
    AdvancePlan plan(AdvanceKind kind) const;

    void fitStands();
    void setUpRequirement(std::size_t index);
    void refresh() override;
    /// `lineEnds` cut the skill's description.
    void showSide(const std::string& side, const EquipmentItem& piece,
                  std::initializer_list<std::size_t> lineEnds);
    void showRequirement(std::size_t index, const Requirement& needed);

    void tryAdvance(AdvanceKind kind);
    void advance(AdvanceKind kind, Payment payment);
    void playAdvanceEffect();
};

} // namespace orbilune
