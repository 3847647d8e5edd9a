#pragma once

#include "engine/scene/Sprite.h"

#include <array>

namespace orbilune {

class Display;

/// The bar under a wounded enemy, centred on its origin.
class EnemyHpBar : public engine::Node {
public:
    static constexpr std::array styles{0, 1};

    EnemyHpBar(const Display& display, int style);

    /// 0 to 1.
    void setShare(double share);

private:
    engine::Sprite& hpBar0_;        ///< The frame,
    engine::CroppedSprite& hpBar1_; ///< and its fill.
};

} // namespace orbilune
