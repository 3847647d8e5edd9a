#pragma once

#include "app/Layer.h"

namespace orbilune {

/// The scene of every screen outside the battle: a background, the top bar, the content screen and
/// the touch ripple. It builds itself once it has loaded its sheets, which a battle may have
/// purged.
class IndexScene : public Layer {
public:
    IndexScene(Game& game, HubArrival arrival);

private:
    void playLoadingAnimation();
    void startPreload();
    void build();
    std::unique_ptr<Node> newContent() const;

    HubArrival arrival_;
};

} // namespace orbilune
