// The campaign as a person flies it, with the campaign test's gear: the fights of the difficulty
// program, ten seeds a level, a few scenes or activities at a time. Every case is held to the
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

/// Levels from `first` to `last`, whole scenes or activities, whose figures are held against
/// each other.
struct Levels {
    int first;
    int last;
};

/// The levels that one case flies, and what they still miss. A case's pilots share their games
/// and its last fights leave processors idle, so the groups come a few to a case, about as many
/// fights in each as in the longest scene.
struct Case {
    std::vector<Levels> groups;
    std::vector<std::string> shortfalls;
};

const std::vector<Case> cases{
    {{{36, 45}}, {}},
    {{{26, 35}, {1, 4}}, {}},
    {{{46, 51}, {1001, 1003}}, {}},
    {{{12, 18}, {1004, 1009}}, {}},
    {{{5, 11}, {19, 25}}, {}},
};

std::string nameOf(const Case& flown)
{
    std::string name;
    for (const Levels& group : flown.groups)
        name += fmt::format("{}Levels{}To{}", name.empty() ? "" : "And", group.first, group.last);
    return name;
}

void PrintTo(const Case& flown, std::ostream* out)
{
    *out << nameOf(flown);
}

std::string caseName(const TestParamInfo<Case>& flown)
{
    return nameOf(flown.param);
}

class AsAPersonFliesIt : public TestWithParam<Case> {};

TEST_P(AsAPersonFliesIt, TheLevelsMeetTheTargets)
{
    std::vector<int> levels;
    for (const Levels& group : GetParam().groups) {
        for (int level = group.first; level <= group.last; ++level)
            levels.push_back(level);
    }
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

INSTANTIATE_TEST_SUITE_P(Campaign, AsAPersonFliesIt, ValuesIn(cases), caseName);

} // namespace
