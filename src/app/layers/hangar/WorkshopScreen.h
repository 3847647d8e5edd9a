#pragma once

#include "app/layers/hangar/HangarScreen.h"

namespace orbilune {

/// What strengthening and advancing share. Both work on one piece of a slot's family, at first the
/// worn one, in a usual way ("confirm") or for diamonds alone ("oneKey"), and lead back to the
/// hangar.
class WorkshopScreen : public HangarScreen {
protected:
    WorkshopScreen(Game& game, std::string_view layoutFile, Slot slot);

    /// Shows the piece and the depot afresh, after a pick or a change made from elsewhere.
    virtual void refresh() = 0;

    /// A tap on `picture` opens the picker.
    void offerPickerOn(engine::Widget& picture);

    void showPrices(double usual, double oneKey);

    /// Without work on offer both buttons are off.
    void offerWork(bool isOffered);

    /// The light of a piece that gains power, over the middle of `picture`.
    void playFlare(engine::Node& picture, engine::Seconds wait = {});

    /// The light of an item that is used up.
    void playAbsorb(engine::Node& parent, engine::Vec2 position, int times,
                    engine::Seconds wait = {});

    /// Follows every piece of work: diamonds and items may be gone, and a task done.
    void announceWork();

    void onExit() override;

    const Slot slot_;
    LiveEquipment piece_;

private:
    std::size_t countDepotItems() const;
    void followDepot();

    std::size_t depotItems_;
    engine::AnimationPtr flare_;
    engine::AnimationPtr absorb_;
};

} // namespace orbilune
