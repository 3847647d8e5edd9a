// Flies every level as a person would, over a number of seeds, and prints how hard each was and
// which of the campaign's targets fail.

#include "data/ItemIds.h"
#include "trials/Difficulty.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <numeric>

using namespace orbilune;

// Exits with 0 when every target is met, 1 when some are missed and 2 when the fights could not be
// flown; a faulty command line ends with the status that CLI11 gives it.
int main(int argc, char** argv)
{
    int seedCount = 10;
    int jobs = 4;
    std::vector<int> levels;
    bool isEachShown = false;
    CLI::App command("Measures how hard the levels are for a person, and checks the targets.");
    command.add_option("--seeds", seedCount, "Fights per level and outfit, from seed 1 on");
    command.add_option("--jobs", jobs, "Fights at once, each in a process of its own");
    // Map levels and activity levels have separate number ranges, and a level has to lie in one of
    // them.
    command.add_option("--level", levels, "Only these levels")
        ->check(CLI::Range(1, mapLevelCount) |
                CLI::Range(firstActivityLevel, firstActivityLevel + activityLevelCount - 1));
    command.add_flag("--each", isEachShown, "Also print every fight, to standard error");
    CLI11_PARSE(command, argc, argv);

    // Without --level, all map levels are flown and then all activity levels.
    if (levels.empty()) {
        for (int level = 1; level <= mapLevelCount; ++level)
            levels.push_back(level);
        for (int level = firstActivityLevel; level < firstActivityLevel + activityLevelCount;
             ++level)
            levels.push_back(level);
    }
    std::vector<std::uint64_t> seeds(static_cast<std::size_t>(seedCount));
    // With the default of 10 the seeds are 1 to 10, the same in every run, so the figures of two
    // runs can be compared.
    std::iota(seeds.begin(), seeds.end(), 1);

    const std::vector<Trial> trials = trialsOf(levels, seeds);
    std::vector<TrialResult> results;
    try {
        results = flyAll(trials, jobs);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
    const std::vector<LevelFigures> figures = figuresOf(trials, results);
    // The result at an index belongs to the trial at the same index.
    for (std::size_t i = 0; isEachShown && i < trials.size(); ++i) {
        fmt::print(stderr, "level {} seed {}: {} with {:.0f} % hp after {} ticks\n",
                   trials[i].level, trials[i].seed, results[i].fight.won ? "won" : "lost",
                   results[i].fight.hp, results[i].fight.ticks);
    }
    // Only the table goes to standard output. Fights, errors and missed targets go to standard
    // error, so the table can be redirected alone.
    fmt::print("{}", tableOf(figures));

    const std::vector<Shortfall> unmet = shortfallsOf(figures);
    for (const Shortfall& shortfall : unmet)
        fmt::print(stderr, "{}\n", shortfall.what);
    return unmet.empty() ? 0 : 1;
}
