#pragma once

#include "engine/scene/Node.h"
#include "rules/Strengthening.h"

namespace engine {
class Label;
class ProgressBar;
} // namespace engine

namespace orbilune {

/// Drives a piece's experience bar and level text. It must lie above the screen's controls: a touch
/// anywhere ends a climb before they hear of it.
class ExperienceGauge : public engine::Node {
public:
    enum class Reading { actual, preview };

    ExperienceGauge(engine::ProgressBar& bar, engine::Label& level);

    /// Cancels a climb.
    void show(const LevelCurve& curve, const EquipmentItem& piece, Reading reading);

    /// After a moment, fills the bar level by level. `done` shows the result.
    void climb(const LevelCurve& curve, const EquipmentItem& from, const EquipmentItem& to,
               std::function<void()> done);

private:
    struct Mark {
        int level = 1;
        double percent = 0;
    };

    static Mark markOf(const LevelCurve& curve, const EquipmentItem& piece);
    void stop();
    void put(Mark mark);
    void stepTowards(Mark goal);
    void finish();

    engine::ProgressBar& bar_;
    engine::Label& level_;
    Mark shown_;
    int maxLevel_ = 1;
    std::function<void()> done_; ///< Set while the bar moves.
};

} // namespace orbilune
