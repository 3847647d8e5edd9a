/*
 * Turns each report of a boss's hp into the panel's visibility, the fill of the phase's bar and
 * the percentage text, which is written only when it changes.
 */
#include "app/layers/battle/BossPanel.h"

#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <fmt/format.h>

#include <cmath>

namespace orbilune {

using namespace engine;

BossPanel::BossPanel(Layout& hud)
    : panel_(hud.get("Panel_7")),
      percentage_(hud.get<Label>("Panel_7/Image_20/Label_33")),
      bars_{&hud.get<ProgressBar>("Panel_7/Image_20/ProgressBar_21"),
            &hud.get<ProgressBar>("Panel_7/Image_20/ProgressBar_21_2"),
            &hud.get<ProgressBar>("Panel_7/Image_20/ProgressBar_21_1"),
            &hud.get<ProgressBar>("Panel_7/Image_20/ProgressBar_21_0")}
{}

void BossPanel::report(Phase phase, double percent)
{
    // The phase's value is the index, so the order of `bars_` must follow that of the enum.
    ProgressBar* const current = bars_.at(static_cast<std::size_t>(phase));
    if (percent <= 0) {
        // Only a report of exactly 100 opens the panel and switches the bars: 99.6 is written as
        // "100%" too, but leaves both as they are.
        panel_.setVisible(false);
    } else if (percent == 100) {
        panel_.setVisible(true);
        for (ProgressBar* bar : bars_)
            bar->setVisible(bar == current);
    }
    current->setPercent(percent);
    // The sign counts, as a zero below it would be written with its minus.
    if (shownPercent_ && *shownPercent_ == percent &&
        std::signbit(*shownPercent_) == std::signbit(percent))
        return;
    percentage_.setText(fmt::format("{:.0f}%", percent));
    shownPercent_ = percent;
}

} // namespace orbilune
