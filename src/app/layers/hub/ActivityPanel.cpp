/*
 * Runs one activity's panel: picking a difficulty loads its table row, and pressing start takes
 * that row through the start checks and into battle. select() sets difficulty_ and row_ together,
 * and showRewards(), start() and launch() read them, which is why the constructor ends by calling
 * it. A refused start goes to showRefusal(), whose dialog may come back to launch().
 */
#include "app/layers/hub/ActivityPanel.h"

#include "app/layers/common/ItemCell.h"
#include "app/layers/hub/BattleStart.h"
#include "config/Analytics.h"
#include "engine/ui/Button.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

using namespace ANALYTICS_EVENT_ID;

constexpr int difficultyCount = 3;
constexpr std::size_t rewardSlotCount = 4;

struct Activity {
    std::string_view layoutFile;
    std::array<std::string_view, difficultyCount> startEvents;
};

constexpr std::array<Activity, ActivityPanel::count> activities{{
    {"res/cui/newui/shikongshenyuan.ExportJson",
     {EVENT_SHIKONG_1, EVENT_SHIKONG_2, EVENT_SHIKONG_3}},
    {"res/cui/newui/yixingzhanchang.ExportJson", {EVENT_YIXING_1, EVENT_YIXING_2, EVENT_YIXING_3}},
    {"res/cui/newui/ciyuankongjian.ExportJson", {EVENT_CIYUAN_1, EVENT_CIYUAN_2, EVENT_CIYUAN_3}},
}};

Button& tabOf(Layout& layout, int difficulty)
{
    return layout.get<Button>(fmt::format("difficulty{}", difficulty + 1));
}

} // namespace

// An activity outside the table makes at() throw std::out_of_range before any layout is loaded.
ActivityPanel::ActivityPanel(Game& game, int activity, Node& infoHost)
    : Layer(game),
      activity_(activity),
      infoHost_(infoHost),
      layout_(addLayout(activities.at(activity).layoutFile))
{
    setName(fmt::format("activity{}", activity + 1));
    setSize(layout_.size());
    for (int difficulty = 0; difficulty < difficultyCount; ++difficulty)
        onPress(tabOf(layout_, difficulty), [this, difficulty] { select(difficulty); });
    onPress(layout_.get<Widget>("startActivity"), [this] { start(); });
    select(0);
}

void ActivityPanel::select(int difficulty)
{
    // Deselecting comes first, so that choosing the tab already in use, as the constructor's
    // select(0) does, leaves it selected.
    tabOf(layout_, difficulty_).setSelected(false);
    tabOf(layout_, difficulty).setSelected(true);
    difficulty_ = difficulty;

    // Rows are numbered from 1, three to an activity: activity 2 at difficulty 1 reads row 2 * 3 +
    // 1 + 1 = 8.
    const int index = activity_ * difficultyCount + difficulty + 1;
    row_ = game_.tables().dataLevel.getActivityLevel(index).value();
    // Fourteen significant digits hide the rounding residue of the product: 7.000000000000001 is
    // shown as 7%.
    layout_.get<Label>("chance").setText(fmt::format("{:.14g}%", row_.showProbability * 100));
    layout_.get<Label>("enemyPower").setNumber(row_.enemyPower);
    layout_.get<Label>("energyCost").setNumber(row_.engine);
    showRewards();
}

void ActivityPanel::showRewards()
{
    for (std::size_t slot = 0; slot < std::min(row_.reward.size(), rewardSlotCount); ++slot) {
        Node& holder = layout_.get(fmt::format("reward{}", slot + 1));
        ItemCell::placeIn(holder, game_, row_.reward[slot].rewardID).showInfoOnTap(infoHost_);
    }
}

void ActivityPanel::start()
{
    const auto refusal = checkActivityStart(readinessOf(game_.dataUser()), row_);
    if (!refusal) {
        launch();
        return;
    }
    // The panel may be gone by the time the dialog answers, so it is held by a Handle. Accepting
    // goes straight to launch(), without a second check.
    showRefusal(game_, *refusal, [panel = Handle(*this)] {
        if (panel)
            panel->launch();
    });
}

void ActivityPanel::launch()
{
    game_.app.analyticsEvent(activities.at(activity_).startEvents.at(difficulty_));
    leaveForBattle(game_, {row_.levelID, static_cast<double>(row_.enemyPower), row_});
}

} // namespace orbilune
