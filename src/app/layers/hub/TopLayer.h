#pragma once

#include "app/Layer.h"

namespace orbilune {

class TaskTip;

/// The strip over every screen of the hub scene: energy, diamonds and four shortcuts. Building it
/// runs the daily reset and pays the energy for the time away; while it is shown, energy comes by
/// its countdown.
class TopLayer : public Layer, public TopBar {
public:
    explicit TopLayer(Game& game);

    void fresh() override;
    void refreshIllNum() override;

protected:
    void onExit() override;

private:
    void wireButtons();
    void onButton(std::string_view name, std::function<void()> action);
    void listen();

    void countSecond();
    void showEnergy();
    void showDiamonds();
    void showBadge(std::string_view button, int count);
    /// Answers the count.
    int recountTasks();

    void offerRefill();
    void openTasks();

    engine::Layout& layout_;
    TaskTip& taskTip_;
    int countdown_ = 0; ///< The next point of energy comes when this falls below 0.
    bool notifiesWhenFull_ = true;
};

} // namespace orbilune
