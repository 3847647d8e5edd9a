#include "app/layers/battle/HpBar.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "rules/BattleAwards.h"

#include <algorithm>
#include <cmath>

namespace orbilune {

using namespace engine;

HpBar::HpBar(Layout& hud)
    : high_(hud.get<ProgressBar>("Image_8/ProgressBar_9_1")),
      middle_(hud.get<ProgressBar>("Image_8/ProgressBar_9")),
      low_(hud.get<ProgressBar>("Image_8/ProgressBar_9_0"))
{
    showBand();
    setUpdate([this] { step(); });
}

void HpBar::report(double percent)
{
    // A fighter that has hp left keeps a sliver of its bar.
    target_ = static_cast<int>(std::floor(percent));
    if (percent > 0)
        target_ = std::max(target_, 1);
}

void HpBar::step()
{
    shown_ = target_ == full ? full : std::clamp(target_, shown_ - 1, shown_ + 1);
    showBand();
}

void HpBar::showBand()
{
    // The colour tells the stars that the hp shown would win.
    const int stars = starsWon(shown_);
    const ProgressBar& band = stars == 3 ? high_ : stars == 2 ? middle_ : low_;
    for (ProgressBar* bar : {&high_, &middle_, &low_}) {
        bar->setVisible(bar == &band && shown_ > 0);
        bar->setPercent(shown_);
    }
}

} // namespace orbilune
