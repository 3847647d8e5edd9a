/*
 * Pins down what a player earns from tasks, what the lottery and the shop offer, and what a
 * granted good adds to the profile. The fixture builds a user on the shipped tables and a store
 * file in the test's folder; restart() opens that file again, so checks after it see what was
 * saved. The task tests set counters or stars in the live record, claim through claimAll() and
 * compare the diamonds gained. The lottery and shop tests need no profile and call the rules on
 * the tables directly.
 */
#include "data/Shipped.h"
#include "profile/ProfileTest.h"
#include "rules/Lottery.h"
#include "rules/Shopping.h"
#include "rules/Tasks.h"
#include "support/ProfileRecord.h"

#include <gmock/gmock.h>

namespace orbilune {
namespace {

using testing::ElementsAre;
using testing::Field;

/// A new player of the game as it ships.
class EconomyRules : public ProfileTest {
protected:
    EconomyRules() { restart(); }

    // The old user goes first, because it was built on the store that emplace() then destroys and
    // replaces.
    void restart()
    {
        user.reset();
        store.emplace(folder.path() / "store.json", log);
        user.emplace(shipped(), files, *store, log, engine::Platform::android, 7);
    }

    /// Claims until it is refused, and answers the diamonds that this brought.
    int claimAll(TaskKind kind)
    {
        const int before = user->getDiamond();
        // The claim happens in the condition. The bound of 100 ends the loop even if a task could
        // be claimed for ever.
        for (int i = 0; i < 100 && claimTask(*user, kind); ++i) {
        }
        return user->getDiamond() - before;
    }
};

TEST_F(EconomyRules, LevelChainsPayForEachLevelInTurnUntilTheyEnd)
{
    user->insertLevel(1);
    EXPECT_EQ(getIconNum(*user), 0);

    // Both chains stop at the first level that falls short. Levels 1 to 4 have stars and the fifth
    // has none, so four rewards are paid and the sixth level waits; the second level has only two
    // stars, so the other chain pays once.
    user->getLevels() = {{3}, {2}, {3}, {1}, {0}, {3}};
    EXPECT_EQ(claimAll(TaskKind::clearLevel), 3 * 500 + 3000);
    EXPECT_EQ(claimAll(TaskKind::threeStars), 1000);

    user->getLevels().assign(mapLevelCount, {3});
    // Starts both chains near their end, so that one claim each is left to pay.
    user->setTask({.task1 = 51, .task2 = 151});
    EXPECT_EQ(claimAll(TaskKind::clearLevel), 3000);
    EXPECT_EQ(claimAll(TaskKind::threeStars), 6000);

    restart();
    EXPECT_EQ(currentTask(*user, TaskKind::threeStars).state, TaskState::chainFinished);
    EXPECT_EQ(getIconNum(*user), 0);
}

TEST_F(EconomyRules, EquipmentMustPassEachLevelButOnlyReachTheHighest)
{
    for (auto [level, reward] :
         {std::pair{10, 0}, {11, 3000}, {90, 47000}, {99, 20000}, {100, 20000}}) {
        // The pieces and the claims pile up from round to round, so each reward is only what the
        // new level adds. Level 10 pays nothing and 11 does, yet the step to 100 is paid at 100
        // itself.
        stock("best", 9, level);
        EXPECT_EQ(claimAll(TaskKind::raiseEquipment), reward) << "at level " << level;
    }
    EXPECT_EQ(user->getTask().task3, 211);
}

TEST_F(EconomyRules, EachDailyTaskReadsItsOwnCounterAndPaysOnce)
{
    TaskRecord& record = user->getTask();
    const struct {
        // A reference into the live record, so that changing it here is what the rules read.
        int& counter;
        TaskKind kind;
        int goal;
        int diamonds;
        int energy;
    } cases[] = {
        {record.task41, TaskKind::strengthenOnce, 1, 500, 0},
        {record.task42, TaskKind::strengthenThrice, 3, 2000, 0},
        {record.task43, TaskKind::advanceOnce, 1, 1000, 0},
        {record.task44, TaskKind::advanceTwice, 2, 2000, 0},
        {record.task45, TaskKind::draw, 1, 5000, 0},
        {record.task51.num, TaskKind::winNormal, 5, 0, 20},
        {record.task52.num, TaskKind::winElite, 3, 0, 30},
        {record.task53.num, TaskKind::winBoss, 1, 0, 50},
    };
    for (const auto& task : cases) {
        SCOPED_TRACE(static_cast<int>(task.kind));
        recordOf(*user).energy = 0;
        // One short of the goal nothing may be claimable; the next step must light exactly one
        // icon. For a goal of 3 the counter goes 2, 3 and, after the claim, 4.
        task.counter = task.goal - 1;
        EXPECT_EQ(getIconNum(*user), 0);
        ++task.counter;
        EXPECT_EQ(getIconNum(*user), 1);
        EXPECT_EQ(claimAll(task.kind), task.diamonds);
        EXPECT_EQ(user->getEnergy(), task.energy);
        // Progress after the claim must not open the task again.
        ++task.counter;
        EXPECT_EQ(currentTask(*user, task.kind).state, TaskState::taken);
    }
}

TEST_F(EconomyRules, DailyTasksAreListedClaimableFirstAndTakenLast)
{
    user->setTask({.task41 = dailyRewardTaken, .task43 = 1, .task45 = 1, .task53_n = 1});
    std::vector<TaskKind> kinds;
    for (const Task& task : listTasks(*user))
        kinds.push_back(task.kind);

    using enum TaskKind;
    // The three chains lead, then come the claimable tasks, the unfinished ones and the taken one.
    // A count in task43 does not help advanceTwice, which reads task44 and so stays unfinished.
    EXPECT_EQ(kinds,
              (std::vector{clearLevel, threeStars, raiseEquipment, draw, advanceOnce, winBoss,
                           advanceTwice, strengthenThrice, winNormal, winElite, strengthenOnce}));
}

TEST(Lottery, TheThousandRollsGiveTheKnownOdds)
{
    const DataProp& dataProp = shipped().dataProp;
    std::map<int, int> perMille;
    for (int tenths = 1; tenths <= 10; ++tenths) {
        for (int hundredths = 1; hundredths <= 100; ++hundredths) {
            const LotteryPrize prize = prizeFor(dataProp, tenths, hundredths);
            // The loops visit 10 × 100 = 1000 pairs once each, so a count is directly a chance in
            // a thousand.
            ++perMille[prize.id];
            ASSERT_EQ(prize.quality, dataProp.getPlayerEquip(prize.id)->quality);
        }
    }

    const std::map<int, int> odds{
        {2, 84},  {4, 48},  {31, 60}, {20, 96}, {11, 96}, {22, 60}, {13, 96}, {29, 60},
        {16, 16}, {32, 14}, {34, 14}, {5, 20},  {21, 16}, {3, 20},  {23, 16}, {12, 20},
        {25, 14}, {7, 20},  {14, 14}, {30, 16}, {15, 15}, {17, 15}, {35, 10}, {24, 10},
        {26, 10}, {33, 10}, {8, 15},  {6, 15},  {36, 27}, {27, 27}, {18, 27}, {9, 19}};
    EXPECT_EQ(perMille, odds);
}

TEST(Shopping, TheListSkipsUnknownGoodsAndEndsAtAGap)
{
    // Goods 67 are unknown and skipped, while the missing row 4 ends the list before row 5.
    const DataProp dataProp({.shop = {{1, {37, 5}}, {2, {67, 5}}, {3, {100, 5}}, {5, {1, 5}}}});
    EXPECT_THAT(goodsOnSale(dataProp),
                ElementsAre(Field(&ShopRow::goodsID, 37), Field(&ShopRow::goodsID, 100)));
}

TEST_F(EconomyRules, EveryKindOfGoodIsSavedAtOnce)
{
    const auto holdings = [this] {
        const UserData& data = recordOf(*user);
        return std::array<std::size_t, 5>{data.depot.material.size(), data.depot.resource.size(),
                                          data.depot.equipment.size(), std::size_t(data.boomNum),
                                          std::size_t(data.protectNum)};
    };
    auto expected = holdings();
    auto count = expected.begin();
    // The codes follow the order of the counts in holdings(), so each grant must raise the next
    // count by one and leave the others alone.
    for (const int code : {15, 16, 34, bombCode, shieldCode}) {
        grantGood(*user, code);
        ++*count++;
        restart();
        EXPECT_EQ(holdings(), expected) << "after " << code;
    }
}

} // namespace
} // namespace orbilune
