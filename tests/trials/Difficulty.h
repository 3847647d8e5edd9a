#pragma once

// How hard the levels are for a person, and what the campaign asks of that.

#include "trials/Trial.h"

#include <string>
#include <vector>

namespace orbilune {

/// The fights of one level in one outfit.
struct LevelFigures {
    int level = 0;
    Outfit outfit = Outfit::matching;
    int enemyPower = 0;
    double gearPower = 0;
    int scene = 0;
    std::vector<FightResult> fights;

    int wins() const;
    /// A lost fight leaves nothing and wins no stars.
    double medianHp() const;
    double medianStars() const;
};

/// The trials of the levels, each flown with `seeds`, in the gear of the campaign test.
std::vector<Trial> trialsOf(std::span<const int> levels, std::span<const std::uint64_t> seeds);

/// Groups the results by level and outfit, in the order of the trials.
std::vector<LevelFigures> figuresOf(std::span<const Trial> trials,
                                    std::span<const TrialResult> results);

/// What the campaign asks of a person.
enum class Target {
    /// Levels 1 to 3, with the starting gear, are won with three stars every time.
    firstLevelsPerfect,
    mostlyWon, ///< Every level is won in at least eight fights of ten.
    /// Within a scene the hp left falls from level to level, but that it may rise again after the
    /// scene's boss level, which is the hardest; no level after the third is won untouched every
    /// time.
    hardening,
    activitiesInOrder, ///< Each activity's difficulties lie in order.
};

struct Shortfall {
    Target target;
    std::string what;
};

/// The targets that the figures miss, for the levels that were flown.
std::vector<Shortfall> shortfallsOf(std::span<const LevelFigures> figures);

/// A Markdown table of the figures.
std::string tableOf(std::span<const LevelFigures> figures);

} // namespace orbilune
