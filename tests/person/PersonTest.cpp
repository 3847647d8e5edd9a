// The campaign as a person flies it, with the campaign test's gear: the fights of the difficulty
// program, ten seeds a level, a scene or an activity at a time. Every group is held to the
// shortfalls that it has, none at present, so that a change for the worse shows as much as one
// that mends.

#include "trials/Difficulty.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <numeric>

using namespace orbilune;
using namespace testing;

namespace {

constexpr int seedCount = 10;
/// Fights at once, each in a process of its own, as ctest is told.
constexpr int jobs = PROCESSORS;

/// The levels whose figures are held against each other, and what they still miss.
struct Group {
    int first;
    int last;
    std::vector<std::string> shortfalls;
};

const std::vector<Group> groups{
    {1, 4, {}},   {5, 11, {}},  {12, 18, {}},     {19, 25, {}},     {26, 35, {}},
    {36, 45, {}}, {46, 51, {}}, {1001, 1003, {}}, {1004, 1006, {}}, {1007, 1009, {}},
};

void PrintTo(const Group& group, std::ostream* out)
{
    *out << fmt::format("levels {} to {}", group.first, group.last);
}

std::string groupName(const TestParamInfo<Group>& group)
{
    return fmt::format("Levels{}To{}", group.param.first, group.param.last);
}

class AsAPersonFliesIt : public TestWithParam<Group> {};

TEST_P(AsAPersonFliesIt, TheLevelsMeetTheTargets)
{
    std::vector<int> levels(static_cast<std::size_t>(GetParam().last - GetParam().first + 1));
    std::iota(levels.begin(), levels.end(), GetParam().first);
    std::vector<std::uint64_t> seeds(seedCount);
    std::iota(seeds.begin(), seeds.end(), 1);
    const std::vector<Trial> trials = trialsOf(levels, seeds);
    const std::vector<TrialResult> results = flyAll(trials, jobs);

    const std::vector<LevelFigures> figures = figuresOf(trials, results);
    std::vector<std::string> found;
    for (const Shortfall& shortfall : shortfallsOf(figures))
        found.push_back(shortfall.what);
    EXPECT_THAT(found, UnorderedElementsAreArray(GetParam().shortfalls)) << tableOf(figures);
}

INSTANTIATE_TEST_SUITE_P(Campaign, AsAPersonFliesIt, ValuesIn(groups), groupName);

} // namespace
