#pragma once

#include <array>
#include <optional>

namespace engine {
class Label;
class Layout;
class Node;
class ProgressBar;
} // namespace engine

namespace orbilune {

/// Drives the HUD's boss panel, which is open from a report of full hp until one of none. It must
/// not outlive the layout.
class BossPanel {
public:
    enum class Phase { first, second };

    explicit BossPanel(engine::Layout& hud);

    void report(Phase phase, double percent);

private:
    engine::Node& panel_;
    engine::Label& percentage_;
    std::array<engine::ProgressBar*, 4> bars_; ///< One for each phase, then two that no boss uses.
    /// The percentage that the label shows: a boss is hit many times a second, and mostly the
    /// text stays as it is.
    std::optional<double> shownPercent_;
};

} // namespace orbilune
