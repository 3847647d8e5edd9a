#pragma once

#include "app/layers/hangar/HangarScreen.h"

namespace orbilune {

class FiringDemo;
class Guide;

/// The hangar: the fighter firing in its bay, its combat power, and a tile for each worn piece.
class PlaneLayer : public HangarScreen {
public:
    /// It opens on its tiles whichever slot the player comes from.
    explicit PlaneLayer(Game& game, Slot slot = Slot::body);

private:
    void showFighter();
    void showTile(Slot slot);
    void openSlot(Slot slot);
    void runWalkthroughStep();

    engine::Handle<FiringDemo> demo_;
    Guide& guide_;
};

} // namespace orbilune
