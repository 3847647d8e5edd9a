/*
 * Claims rewards from the task list and checks the offers that follow, the profile and the state
 * of the tasks on later days. Progress is written straight into the profile, mostly before the
 * list opens. Time is moved by the test's clock, and a restart makes the game start from what was
 * saved.
 */
#include "config/English.h"
#include "game/TestGame.h"
#include "rules/Tasks.h"

namespace orbilune {
namespace {

using namespace std::chrono_literals;

TEST(TaskList, AChainIsClaimedAgainAndAgainWithoutReopening)
{
    HubGame player;
    // Two levels are done and the third is not, so two links of the chain can be claimed, 500
    // each, and the third cannot.
    player.profile().getLevels() = {{1}, {2}, {0}};
    const int before = player.profile().getDiamond();

    player.press("Tasks");
    player.press("claim");
    EXPECT_TRUE(player.shows("Claimed 500 diamonds"));
    EXPECT_TRUE(player.shows("2 level.Get 500"));
    player.press("claim");
    EXPECT_FALSE(player.canPress("claim"));
    EXPECT_TRUE(player.shows(std::to_string(before + 1000)));

    player.press("closeTasks");
    EXPECT_FALSE(player.shows(ENGLISH::tasksResetAtMidnight));
}

TEST(TaskList, EnergyThatWouldBeLostIsRefusedOrAskedAbout)
{
    HubGame player;
    DataUser& profile = player.profile();
    profile.setTask({.task51_n = 5});
    player.press("Tasks");

    player.press("claim");
    EXPECT_TRUE(player.shows(ENGLISH::energyAlreadyFull));

    // Leaves room for 19, less than the reward. The list now asks first: cancelling keeps both the
    // task and the room, and confirming fills up to 100 and loses the rest.
    profile.increaseEnergy(-19);
    player.press("claim");
    EXPECT_TRUE(player.shows(ENGLISH::energyWillOverflow));
    player.press("Cancel");
    EXPECT_LT(profile.getEnergy(), 100);

    player.press("claim");
    player.press("Confirm");
    EXPECT_EQ(profile.getEnergy(), 100);
    EXPECT_FALSE(player.canPress("claim"));

    // Makes room for the whole reward of 30, so the claim goes through without a question.
    profile.increaseEnergy(-30);
    profile.setTask({.task52_n = 3});
    // The progress was changed behind the open list, so it is opened afresh.
    player.press("closeTasks");
    player.press("Tasks");
    player.press("claim");
    EXPECT_TRUE(player.shows("Claimed 30 energy"));
}

TEST(TaskList, DailyTasksComeBackTheNextDayAndChainsDoNot)
{
    HubGame player;
    player.profile().getLevels().assign(mapLevelCount, {1});
    player.profile().setTask({.task1 = 51, .task45 = 1});
    player.press("Tasks");
    player.press("claim");
    player.press("claim");

    const auto drawTaskAfter = [&](std::chrono::hours pause) {
        // The clock moves before the restart, so that the new launch already finds the later time.
        player.clock.jump(pause);
        player.restart();
        player.enterHub();
        return currentTask(player.profile(), TaskKind::draw).state;
    };
    // An hour later must still be the same day, so the clock may not start within an hour of
    // midnight. The next 24 hours cross midnight wherever they begin.
    EXPECT_EQ(drawTaskAfter(1h), TaskState::taken);
    EXPECT_EQ(drawTaskAfter(24h), TaskState::inProgress);

    player.press("Tasks");
    // The draw task is open again, but the chain, claimed to its end, stays done.
    EXPECT_TRUE(player.shows(ENGLISH::allTasksDone));
    EXPECT_FALSE(player.canPress("claim"));
}

} // namespace
} // namespace orbilune
