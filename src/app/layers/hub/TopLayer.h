#pragma once

#include "app/Layer.h"

namespace orbilune {

class TaskTip;

/// The strip over every screen of the hub scene: energy, diamonds and four shortcuts. Building it
/// runs the daily reset and pays the energy for the time away; while it is shown, energy comes by
/// the clock, and the countdown shows when the next point does.
/// Other screens tell it what to show again through the events of `Events.h`.
class TopLayer : public Layer {
public:
    explicit TopLayer(Game& game);

protected:
    void onExit() override;

private:
    void wireButtons();
    void onButton(std::string_view name, std::function<void()> action);
    void listen();

    /// Reads the energy, the diamonds and the task badge again.
    void fresh();
    /// Counts the open collection rewards again.
    void refreshIllNum();

    void followClock();
    void showEnergy();
    void showDiamonds();
    void showBadge(std::string_view button, int count);
    /// Answers the count.
    int recountTasks();

    void offerRefill();
    void openTasks();

    engine::Layout& layout_;
    TaskTip& taskTip_;
    int countdown_ = 0;            ///< Seconds until the next point of energy.
    std::int64_t shownSecond_ = 0; ///< The clock's second that the countdown was taken at.
    bool notifiesWhenFull_ = true;
};

} // namespace orbilune
