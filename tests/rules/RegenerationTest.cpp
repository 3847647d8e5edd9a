/*
 * Checks how energy grows with time: one point for each full run of 300 seconds, up to a maximum.
 * The first test gives catchUpEnergy() a start and a present time and checks the points due, the
 * start of the current run and the seconds left in it. The second checks the opposite question,
 * how long it takes until energy is full. Both include values at the limits of int, where careless
 * arithmetic would overflow.
 */
#include "rules/Regeneration.h"

#include "profile/UserData.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;
using namespace orbilune;

TEST(Regeneration, EachWholeRunPaysOnceAndTheNextGoesOn)
{
    constexpr int hour = 3600;
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    const DateTime march14{2026, 3, 14, 10, 0, 0};
    // From 8:57:55 to 10:00:00 are 3725 s, or 12 runs and 125 s: 12 points are due, the run starts
    // at 9:57:55 and 175 s remain. With 95 energy only 5 of the 12 are paid, but the start moves
    // on just as far. At or above full, and when the start lies in the future, the run begins anew
    // at the present time.
    const struct {
        const char* what;
        int energy;
        DateTime runStart, now;
        EnergyCatchUp due;
    } cases[]{
        {"within a run", 50, {2026, 3, 14, 9, 57, 0}, march14, {0, {2026, 3, 14, 9, 57, 0}, 120}},
        {"at a run's end", 50, {2026, 3, 14, 9, 50, 0}, march14, {2, march14, 300}},
        {"3725 s", 50, {2026, 3, 14, 8, 57, 55}, march14, {12, {2026, 3, 14, 9, 57, 55}, 175}},
        {"as far as full",
         95,
         {2026, 3, 14, 8, 57, 55},
         march14,
         {5, {2026, 3, 14, 9, 57, 55}, 175}},
        {"full", maxEnergy, {2026, 3, 14, 9, 0, 0}, march14, {0, march14, 300}},
        {"above full", maxEnergy + 50, {2026, 3, 14, 9, 0, 0}, march14, {0, march14, 300}},
        {"a short month",
         0,
         {2026, 2, 28, 23, 0, 0},
         {2026, 3, 1, 1, 0, 0},
         {2 * hour / 300, {2026, 3, 1, 1, 0, 0}, 300}},
        {"a long month",
         0,
         {2026, 1, 31, 22, 0, 0},
         {2026, 2, 1, 0, 2, 0},
         {24, {2026, 2, 1, 0, 0, 0}, 180}},
        {"a leap day",
         0,
         {2028, 2, 28, 23, 59, 0},
         {2028, 2, 29, 0, 4, 0},
         {1, {2028, 2, 29, 0, 4, 0}, 300}},
        {"new year",
         0,
         {2025, 12, 31, 23, 59, 0},
         {2026, 1, 1, 0, 1, 0},
         {0, {2025, 12, 31, 23, 59, 0}, 180}},
        {"the clock set back",
         50,
         march14,
         {2026, 3, 13, 10, 0, 0},
         {0, {2026, 3, 13, 10, 0, 0}, 300}},
        {"a first run", 0, {}, march14, {maxEnergy, march14, 300}},
        {"far below 0", -maxCount, {2016, 3, 14, 10, 0, 0}, march14, {3652 * 288, march14, 300}},
        {"the lowest energy, from the farthest past",
         intMin,
         {intMin, intMin, intMin, intMin, intMin, intMin},
         march14,
         {std::int64_t{maxEnergy} - intMin, {2026, 3, 14, 9, 57, 52}, 172}},
        {"from the farthest future",
         0,
         {intMax, intMax, intMax, intMax, intMax, intMax},
         march14,
         {0, march14, 300}},
    };
    for (const auto& [what, energy, runStart, now, due] : cases) {
        const EnergyCatchUp paid = catchUpEnergy(energy, runStart, now);
        // The gain from the lowest int up to full is larger than an int can hold, so it has to be
        // computed in a wider type.
        EXPECT_EQ(paid.gain, due.gain) << what;
        EXPECT_EQ(paid.runStart, due.runStart) << what;
        EXPECT_EQ(paid.secondsToNext, due.secondsToNext) << what;
    }
}

// The result is the time to the next point plus 300 s for each point after it: at 40 energy and
// 200 s, 59 × 300 + 200. There is no result at or above full.
TEST(Regeneration, FullEnergyIsTheNextPointAndARunForEachAfterIt)
{
    // A wait too long for an int is cut to this largest value instead of overflowing.
    constexpr int never = std::numeric_limits<int>::max();
    for (auto [energy, secondsToNext, seconds] :
         {std::tuple{40, 300, std::optional{60 * 300}},
          {40, 200, 59 * 300 + 200},
          {99, 1, 1},
          {0, 175, 99 * 300 + 175},
          {-maxCount, 300, never},
          {std::numeric_limits<int>::min(), 1, never},
          {maxEnergy, 300, std::nullopt},
          {std::numeric_limits<int>::max(), 1, std::nullopt}})
        EXPECT_EQ(secondsUntilFull(energy, secondsToNext), seconds)
            << energy << ", " << secondsToNext;
}
