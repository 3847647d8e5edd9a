// The campaign as a person flies it, with the campaign test's gear, on a few fixed seeds. The
// difficulty program flies more of them, and checks what holds between levels as well.

#include "data/ItemIds.h"
#include "trials/Difficulty.h"

#include <gtest/gtest.h>

using namespace orbilune;
using namespace testing;

namespace {

/// Levels 1 to 3 are flown with seeds 1 to 3, every other level once, the seeds taking turns.
std::vector<Trial> trialsFor(int level)
{
    if (level <= 3)
        return {{level, Outfit::starting, 1},
                {level, Outfit::starting, 2},
                {level, Outfit::starting, 3}};
    return {{level, Outfit::matching, static_cast<std::uint64_t>(level % 10 + 1)}};
}

std::string levelName(const TestParamInfo<int>& level)
{
    return std::to_string(level.param);
}

class AsAPersonFliesIt : public TestWithParam<int> {};

TEST_P(AsAPersonFliesIt, TheLevelIsWonAndTheFirstOnesWithThreeStars)
{
    const std::vector<Trial> trials = trialsFor(GetParam());
    std::vector<TrialResult> results;
    for (const Trial& trial : trials)
        results.push_back(fly(trial));

    for (const Shortfall& shortfall : shortfallsOf(figuresOf(trials, results))) {
        EXPECT_NE(shortfall.target, Target::firstLevelsPerfect) << shortfall.what;
        EXPECT_NE(shortfall.target, Target::mostlyWon) << shortfall.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Map, AsAPersonFliesIt, Range(1, mapLevelCount + 1), levelName);
INSTANTIATE_TEST_SUITE_P(Activity, AsAPersonFliesIt,
                         Range(firstActivityLevel, firstActivityLevel + activityLevelCount),
                         levelName);

} // namespace
