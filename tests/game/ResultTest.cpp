/*
 * Checks what a battle leaves behind, from the rules for stars and drops to the profile after the
 * player is back in the hub. comeBack hands a BattleResult to the index scene and waits for the
 * top bar, by which time the tests expect the result to be applied. They then read the profile,
 * the screen and the events reported to the host. A BattleResult left at its defaults stands for a
 * defeat.
 */
#include "config/Keys.h"
#include "game/TestGame.h"
#include "rules/BattleAwards.h"
#include "support/ProfileRecord.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace orbilune;
using testing::ElementsAre;

namespace {

void comeBack(TestGame& player, const HubArrival& arrival)
{
    player.game().app.enterIndexScene(arrival);
    // When one win follows another, a hub is already on the screen, and its top bar could satisfy
    // the check below too early.
    player.wait(1s);
    player.waitUntil("the top bar", [&] { return player.shows("/100"); });
}

} // namespace

TEST(BattleAwards, StarsFollowRemainingHp)
{
    // The upper limit belongs to the better side and the lower one to the worse: 70 still gives 3
    // stars, but 30 gives just 1.
    for (auto [hp, stars] : {std::pair{70.0, 3}, {69.9, 2}, {30.01, 2}, {30.0, 1}})
        EXPECT_EQ(starsWon(hp), stars) << "at " << hp << " %";
}

TEST(BattleAwards, EquipmentIsKeptFirstAndTheBestIsShownFirst)
{
    TestGame player;
    // Entry 19 has no chance at all, and the other four are certain. With room for three, 20 is
    // the one left out, although 31 comes after it in the list.
    const std::vector<LevelDropEntry> chances{{17, 1}, {19, 0}, {18, 1}, {20, 1}, {31, 1}};
    EXPECT_THAT(rollDrops(chances, 3, player.game().tables().dataProp, player.game().random),
                ElementsAre(18, 17, 31));
}

TEST(Result, AWinIsAppliedOnceAndSurvivesARestart)
{
    HubGame player;
    player.profile().insertLevel(1);
    const int diamonds = player.profile().getDiamond();
    const int energy = maxEnergy - player.game().tables().dataLevel.getLevelInfo(1)->engine;

    comeBack(player, BattleResult{.hp = 55, .num = 345, .id = 1});
    player.wait(3s);
    EXPECT_TRUE(player.shows(std::to_string(diamonds + 345)));
    EXPECT_TRUE(player.game().scene().findByName("Image_14")->isShown());
    EXPECT_FALSE(player.game().scene().findByName("Image_15")->isShown());
    // A copy taken after the win. If the restart applied the result again, the depot would no
    // longer match it.
    const Depot depot = recordOf(player.profile()).depot;

    player.restart();
    // Fetched anew, since the restart comes between this and the earlier reads.
    const DataUser& saved = player.profile();
    EXPECT_EQ(saved.getDiamond(), diamonds + 345);
    EXPECT_NEAR(saved.getEnergy(), energy, 1) << "but for a point that has grown back";
    EXPECT_EQ(saved.getLevelRecord(1), (LevelRecord{.star = 2, .time = 1, .total = 1}));
    EXPECT_EQ(recordOf(saved).depot, depot);
}

TEST(Result, AnActivityGivesItsOwnDropsAtItsOwnPrice)
{
    HubGame player;
    DataUser& profile = player.profile();
    recordOf(profile).depot = {};
    // Props 3, 22 and 35 are certain to drop and 5 cannot. The equipment with id 5 found below
    // comes from prop 35, whose id in the depot is a different one.
    const ActivityLevelRow activity{
        .levelID = 1001, .engine = 17, .reward = {{3, 1}, {22, 1}, {5, 0}, {35, 1}}};

    comeBack(player, BattleResult{.hp = 0.5, .id = 1001, .activityLevelID = activity});
    // 100 less the activity's own price of 17.
    EXPECT_EQ(profile.getEnergy(), 83);
    EXPECT_TRUE(profile.getLevels().empty());
    EXPECT_EQ(profile.getTask().task51.num, 1);
    ASSERT_EQ(profile.getDepotMaterial().size(), 1U);
    EXPECT_EQ(profile.getDepotResource().at(0)->id, 22);
    EXPECT_EQ(profile.getDepotEquiment().at(0)->id, 5);

    player.press("item35");
    EXPECT_TRUE(player.shows(profile.tables().dataProp.getPlayerEquip(5)->name));
}

TEST(Result, WinsCountByTheKindOfLevelAndAreReportedAndTheBackKeyLeadsHome)
{
    HubGame player(onAndroid);
    player.profile().insertLevel(51);
    for (const int level : {4, 4, 8, 51, 51})
        comeBack(player, BattleResult{.hp = 100, .id = level});

    const TaskRecord& task = player.profile().getTask();
    // The single win at level 8 is counted by task52, and the four at levels 4 and 51 by task53.
    EXPECT_THAT((std::array{task.task51.num, task.task52.num, task.task53.num}),
                ElementsAre(0, 1, 4));
    // The second win at level 4 reports nothing, while each win at level 51 does.
    EXPECT_THAT(player.host.events, ElementsAre("event_success_level4", "event_pass_all_level",
                                                "event_pass_all_level"));

    player.back();
    player.wait(2s);
    EXPECT_TRUE(player.canPress("map"));
}

TEST(Result, ADefeatCostsNothingAndItsTipLeadsOnToTheLottery)
{
    HubGame player(onAndroid);
    player.game().store.setInt(GAME_KEY::LOTTERY_PROGRESS, 1);
    UserData before = recordOf(player.profile());

    comeBack(player, BattleResult{});
    player.back();
    player.wait(2s);
    EXPECT_TRUE(player.shows("Come back stronger"));
    // The energy clock may move on by itself, so it is taken over before the whole records are
    // compared.
    before.energyUpdate = player.profile().getEnergyUpdate();
    EXPECT_EQ(recordOf(player.profile()), before);

    player.tap({320, 480});
    player.wait(2s);
    EXPECT_TRUE(player.canPress("lottery"));
    // The pending lottery step leaves the lottery open to a press but not the map.
    EXPECT_FALSE(player.canPress("map"));
}
