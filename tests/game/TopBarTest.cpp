#include "app/layers/hub/TopLayer.h"
#include "config/English.h"
#include "engine/scene/Label.h"
#include "game/TestGame.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace orbilune;
using testing::ElementsAre;

namespace {

void setEnergy(TestGame& player, int energy)
{
    player.profile().increaseEnergy(energy - player.profile().getEnergy());
}

void rebuildHub(TestGame& player)
{
    player.game().app.enterIndexScene();
    player.wait(1.5s);
}

/// Empty while the badge is hidden.
std::string badgeOf(TestGame& player, const std::string& button)
{
    const Node* label = player.game().scene().findByName("topBar/" + button + "/Label_27");
    return label->isShown() ? dynamic_cast<const Label&>(*label).text() : "";
}

} // namespace

TEST(TopBar, PaysForTheTimeAwayAndThenByItsCountdown)
{
    HubGame player;
    setEnergy(player, 50);
    player.game().scene().removeChildByTag(hub::topBarTag);
    player.clock.jump(3725s);
    player.game().scene().add<TopLayer>(player.game());
    EXPECT_TRUE(player.shows("62/100"));
    EXPECT_TRUE(player.shows("2:05"));
    // Or a game that is cut off now would pay for the same time at its next launch.
    EXPECT_EQ(player.savedProfile().energyUpdate, player.game().clock.localTime());

    player.wait(125.5s);
    EXPECT_TRUE(player.shows("62/100"));
    player.wait(1s);
    EXPECT_TRUE(player.shows("63/100"));
    EXPECT_TRUE(player.shows("4:59"));
}

TEST(TopBar, TimeSpentOnTheHubIsNotPaidAgain)
{
    HubGame player;
    setEnergy(player, 50);
    player.clock.jump(20min);
    rebuildHub(player);
    EXPECT_EQ(player.profile().getEnergy(), 50);

    player.close();
    player.clock.jump(20min);
    player.restart();
    player.enterHub();
    EXPECT_EQ(player.profile().getEnergy(), 54);
    EXPECT_EQ(player.profile().getEnergyUpdate().min, 40);
}

TEST(TopBar, OnlyALaterDayResetsAttemptsAndDailyTasks)
{
    HubGame player;
    DataUser& profile = player.profile();
    profile.insertLevel(1, {.star = 2, .time = 3});
    const TaskRecord played{2, 101, 201, 1, 2, 3, 4, 2000, {1, true, true}, {2, true}, {3, true}};
    profile.getTask() = played;

    for (const int day : {14, 13}) {
        player.clock.set({2026, 3, day, 23, 0, 0});
        rebuildHub(player);
        EXPECT_EQ(profile.getTask(), played) << day;
    }

    player.clock.set({2026, 3, 15, 0, 0, 0});
    rebuildHub(player);
    EXPECT_EQ(profile.getTask(), (TaskRecord{.task1 = 2, .task51 = {.isFinish3 = true}}));
    EXPECT_EQ(profile.getLevelRecord(1), (LevelRecord{.star = 2}));
    EXPECT_EQ(profile.getDaily(), (Date{2026, 3, 15}));
}

TEST(TopBar, RefillsEnergyOnlyWhenSomeIsMissing)
{
    HubGame player;
    player.press("Button_1");
    EXPECT_TRUE(player.shows(ENGLISH::energyIsFull));

    setEnergy(player, 99);
    player.profile().increaseDiamond(20077 - player.profile().getDiamond());
    player.press("Button_1");
    player.press("Button_3");
    EXPECT_TRUE(player.shows("100/100"));
    EXPECT_THAT(player.look().texts, testing::Contains("77"));
}

TEST(TopBar, BadgesCountWhatCanBeClaimed)
{
    HubGame player;
    DataUser& profile = player.profile();
    profile.user_data.illustrations.fill(CollectionState::neverOwned);
    profile.markOwned(2);
    profile.markOwned(3);
    EXPECT_EQ(badgeOf(player, "Button_6"), "2");

    profile.getTask().task3 = 211;
    profile.getTask().task41 = profile.getTask().task45 = 5;
    player.game().app.freshTopBar();
    const Node& tip = *player.game().scene().findByName("topBar/tip");
    EXPECT_EQ(badgeOf(player, "Button_3"), "2");
    EXPECT_TRUE(tip.isShown());

    profile.getTask().task41 = profile.getTask().task45 = dailyRewardTaken;
    player.press("Tasks");
    player.press("closeTasks");
    EXPECT_EQ(badgeOf(player, "Button_3"), "");
    EXPECT_FALSE(tip.isShown());
}

TEST(TopBar, AsksForANotificationUnlessItIsLeftForABattle)
{
    HubGame player(onAndroid);
    rebuildHub(player);
    setEnergy(player, 40);
    player.game().events.send(TopLayerEvent{TopLayerEvent::Data::loadingLayer});
    rebuildHub(player);
    EXPECT_THAT(player.host.alarms, ElementsAre());

    const int missing = maxEnergy - player.profile().getEnergy();
    player.close();
    EXPECT_THAT(player.host.alarms, ElementsAre(missing * 300));
}
