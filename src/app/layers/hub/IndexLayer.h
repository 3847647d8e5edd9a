#pragma once

#include "app/Layer.h"

namespace orbilune {

class Guide;

/// The player's home between battles: the fighter showing off its guns, and the ways to the map,
/// the hangar and the lottery.
class IndexLayer : public Layer {
public:
    explicit IndexLayer(Game& game);

protected:
    void onEnter() override;

private:
    void wireButtons();
    void animate();

    void openGiftPack();
    bool isGiftPackDue() const;
    void continueWalkthrough();

    engine::Layout& layout_;
    Guide& guide_;
};

} // namespace orbilune
