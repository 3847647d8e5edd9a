#pragma once

#include "app/layers/hangar/ExperienceGauge.h"
#include "app/layers/hangar/FodderGrid.h"
#include "app/layers/hangar/WorkshopScreen.h"

namespace orbilune {

class Guide;

/// The strengthening screen: raises a piece's level with fodder from the depot, or straight to its
/// maximum for diamonds.
class ConsolidateLayer final : public WorkshopScreen {
public:
    ConsolidateLayer(Game& game, Slot slot);

private:
    LevelCurve curve() const;
    bool isAtMaximum() const;
    StrengthenPreview previewOf(std::span<const Fodder> fodder) const;

    void setUpMaximumNotice();
    void refresh() override;
    void showPiece();
    void showPreview();
    void show(const StrengthenPreview& state, ExperienceGauge::Reading reading);
    void showCard(const EquipmentItem& piece);

    void strengthenWithFodder();
    void strengthenByOneKey();
    void commit(const StrengthenPreview& preview, std::span<const Fodder> fodder, Payment payment);

    FodderGrid grid_;
    ExperienceGauge& gauge_;
    Guide& guide_;
};

} // namespace orbilune
