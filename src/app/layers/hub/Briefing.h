#pragma once

#include "app/layers/common/Dialog.h"
#include "rules/StartChecks.h"

namespace orbilune {

class Guide;

/// What both briefings are: a level's name, figures and drops, and the gate into its battle.
class Briefing : public Dialog {
public:
    enum class Buttons { audible, silent };

    Briefing(Game& game, int level, std::string_view layoutFile, Buttons buttons);

    /// Shows the level's text, broken at the first byte position and ended at the second.
    void showInformation(std::size_t firstLineEnd, std::size_t secondLineEnd);

    /// Points at the start button once the panel has opened.
    void guideToStart();

private:
    void showFigures();
    void showDrops();
    int winsToday() const;
    void start();
    void refuse(StartRefusal refusal);
    void launch();

    const int level_;
    const LevelInfoRow info_;
    const double combatPower_;
    Guide& guide_;
    engine::ActionId pointerTimer_{};
    bool acceptsLowPower_ = false;
};

} // namespace orbilune
