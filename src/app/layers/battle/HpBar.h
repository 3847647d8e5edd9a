#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Layout;
class ProgressBar;
} // namespace engine

namespace orbilune {

/// Drives the HUD's hp bar, which creeps to the fighter's hp a point a tick and changes its colour
/// on the way. It must not outlive the layout.
class HpBar : public engine::Node {
public:
    explicit HpBar(engine::Layout& hud);

    void report(double percent);

private:
    static constexpr int full = 100;

    void step();
    void showBand();

    engine::ProgressBar& high_;
    engine::ProgressBar& middle_;
    engine::ProgressBar& low_;
    int target_ = full;
    int shown_ = full;
};

} // namespace orbilune
