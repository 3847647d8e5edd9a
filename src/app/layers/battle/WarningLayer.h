#pragma once

#include "app/Layer.h"

namespace orbilune {

/// Announces a boss across the middle of the screen, then removes itself.
class WarningLayer : public Layer {
public:
    static constexpr engine::Seconds duration{4};

    explicit WarningLayer(Game& game);

private:
    /// Copies of one frame, `step` apart, that sweep across the screen against that step.
    struct Row {
        std::string_view frame;
        int count;
        engine::Vec2 first;
        double step;
        double travel;
        double rotation = 0;
    };

    void addRow(const Row& row);
    void addCentre();

    /// The warning's sheet goes with it, and does not stay for the boss's fight.
    engine::SheetHold sheet_;
};

} // namespace orbilune
