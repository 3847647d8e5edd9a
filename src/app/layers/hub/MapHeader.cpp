/*
 * Lays the totals and the activity list over the map and handles the way back. All the panels are
 * built at once and stay in the list, so opening and closing it only changes the visibility of
 * activities_, which goBack() also reads to decide what to do.
 */
#include "app/layers/hub/MapHeader.h"

#include "app/layers/hub/ActivityPanel.h"
#include "config/Analytics.h"
#include "engine/ui/ListView.h"
#include "rules/CombatPower.h"

namespace orbilune {

using namespace engine;

MapHeader::MapHeader(Game& game, int stars, MapOptions options, Node& map)
    : Layer(game),
      layout_(addLayout("res/cui/newui/guanqia.ExportJson")),
      activities_(layout_.get("activities"))
{
    layout_.get<Label>("starTotal").setNumber(stars);
    layout_.get<Label>("combatPower").setNumber(static_cast<int>(combatPower(game.dataUser())));

    auto& list = layout_.get<ListView>("activityList");
    for (int activity = 0; activity < ActivityPanel::count; ++activity)
        list.addRow(std::make_unique<ActivityPanel>(game, activity, map));
    // A map entered for its activities opens with the list already showing.
    activities_.setVisible(options.isActivity);

    onPress(layout_.get<Widget>("activity"), [this] {
        game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_ACTIVITY);
        activities_.setVisible(true);
    });
    onPress(layout_.get<Widget>("back"), [this] { goBack(); });
}

void MapHeader::goBack()
{
    // Back works in two stages: an open list is closed first, and only the next press leaves the
    // map.
    if (activities_.isVisible())
        activities_.setVisible(false);
    else
        game_.app.enterIndexLayer();
}

} // namespace orbilune
