/*
 * Checks the rules that plan a battle and send its reinforcements: the seed, the difficulty, the
 * special waves, the drops and the bursts of enemies. Tests with random outcomes go through many
 * seeds and check what must hold for each of them. The tests of reinforcements step one object
 * frame by frame through `arrivals`, and its state carries over from call to call.
 */
#include "engine/core/Random.h"
#include "rules/BattlePlan.h"
#include "rules/Reinforcements.h"

#include <gmock/gmock.h>

#include <set>

namespace orbilune {
namespace {

using engine::Random;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr RewardKind star = RewardKind::R_STAR1;

int total(const DropPlan& plan)
{
    int sum = 0;
    for (const DropBatch& batch : plan)
        sum += batch.count;
    return sum;
}

/// The frames, counted from 0, in which an enemy comes.
std::vector<int> arrivals(Reinforcements& reinforcements, int wave, int frames,
                          bool scripted = true)
{
    Random random;
    std::vector<int> seen;
    for (int frame = 0; frame < frames; ++frame) {
        if (reinforcements.step(wave, scripted, random))
            seen.push_back(frame);
    }
    return seen;
}

TEST(BattlePlan, TheSeedIsTheEndOfTheTimeReversed)
{
    // The last six digits, 482401, are read backwards as 104284. In the second time they end in
    // two zeros, which become leading ones and vanish.
    EXPECT_EQ(battleSeed(1'773'482'401), 104284u);
    EXPECT_EQ(battleSeed(1'773'482'400), 4284u);
}

TEST(BattlePlan, DifficultyFollowsTheGapInPowerWithinBounds)
{
    // The factor is no ratio: 6500 against 5000 would give 1.3, not 1.5. The first and last rows
    // meet the bounds, 0.5 and 3.
    for (auto [enemyPower, factor] : {std::pair{0.0, 0.5}, {5000, 1}, {6500, 1.5}, {99999, 3}})
        EXPECT_EQ(difficultyFactor(enemyPower, 5000), factor) << enemyPower;
}

TEST(BattlePlan, ASpecialBlockNeverOpensOrClosesALevelAndAlwaysCostsTwoDraws)
{
    const std::vector<Wave> level(4, Wave{.hpFactor = 1});
    std::set<std::ptrdiff_t> places;
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        Random sure(seed);
        std::vector<Wave> waves = level;
        insertSpecialWave(waves, {.probability2 = 1, .wave = {{}, {}}}, sure);
        ASSERT_EQ(waves.size(), 6u);
        // The inserted waves have no `hpFactor`, so the first one without it marks where the block
        // begins.
        places.insert(std::ranges::find(waves, std::optional<double>{}, &Wave::hpFactor) -
                      waves.begin());

        Random never(seed);
        insertSpecialWave(waves, {.probability2 = 0, .wave = {{}}}, never);
        // `waves` still holds the six from the first insertion, so six means that nothing was
        // added. Equal next draws then show that both generators have advanced equally.
        EXPECT_EQ(waves.size(), 6u);
        EXPECT_EQ(sure.real(), never.real());
    }
    EXPECT_THAT(places, ElementsAre(1, 2, 3));
}

TEST(BattlePlan, BatchesGoToTheQuartersFromTheLastToTheFirst)
{
    constexpr std::array<std::pair<int, int>, 4> quarters{{{8, 10}, {6, 7}, {3, 5}, {1, 2}}};
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        Random random(seed);
        const DropPlan plan = planDrops(star, {.num = 11, .min = 2, .max = 4}, 10, random);
        EXPECT_EQ(total(plan), 11);
        std::set<int> carriers;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            // Enemies count from 1, and the fifth batch starts again at the last quarter. With at
            // most 4 in a batch, 11 drops need three batches or more.
            EXPECT_GE(plan[i].enemyIndex, quarters[i % 4].first);
            EXPECT_LE(plan[i].enemyIndex, quarters[i % 4].second);
            EXPECT_LE(plan[i].count, 4);
            EXPECT_TRUE(carriers.insert(plan[i].enemyIndex).second);
        }
    }
}

TEST(BattlePlan, TheDropPlanEndsAndLosesNothingWhateverTheData)
{
    Random random;
    // The rows hold number, minimum and maximum. Among them are more drops than the enemies can
    // carry within the maximum, batches of size zero, and a maximum below the minimum.
    for (const LeaveChildRow row :
         {LeaveChildRow{0, 1, 1}, {3, 1, 1}, {40, 1, 2}, {5, 0, 0}, {5, 3, -3}}) {
        EXPECT_THAT(planDrops(star, row, 0, random), IsEmpty());
        for (int enemies = 1; enemies < 7; ++enemies)
            EXPECT_EQ(total(planDrops(star, row, enemies, random)), row.num);
    }
}

TEST(Reinforcements, ABurstComesInFullButNoneIsPickedWithoutScriptedEnemies)
{
    Reinforcements reinforcements(RWaveRow{{1, {.rate = 3, .choices = {{7, 3}}}}});
    EXPECT_THAT(arrivals(reinforcements, 1, 181), ElementsAre(180));
    // Frames count from 0 again, so 19 and 39 are 200 and 220 after the start: the burst of three
    // that began at 180 goes on every 20 frames. No other follows.
    EXPECT_THAT(arrivals(reinforcements, 1, 1000, false), ElementsAre(19, 39));
}

TEST(Reinforcements, ABurstCarriedIntoTheNextWaveFollowsThatWavesCount)
{
    // Three enemies have come before the wave changes, so a count of 5 leaves two, and 3 or 1
    // leave none. The rate of 99 keeps a new burst out of the 1000 frames.
    for (auto [nextCount, more] : {std::pair{5, 2u}, {3, 0u}, {1, 0u}}) {
        Reinforcements reinforcements(RWaveRow{{1, {.rate = 3, .choices = {{7, 3}}}},
                                               {2, {.rate = 99, .choices = {{8, nextCount}}}}});
        ASSERT_EQ(arrivals(reinforcements, 1, 300).size(), 3u);
        reinforcements.beginWave();
        EXPECT_EQ(arrivals(reinforcements, 2, 1000).size(), more) << nextCount;
    }
}

} // namespace
} // namespace orbilune
