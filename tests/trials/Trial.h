#pragma once

// A level flown by a person, with gear that one could have by then.

#include "harness/Harness.h"

#include <cstdint>
#include <span>

namespace orbilune {

enum class Outfit {
    matching, ///< What the campaign test wears: gear within a tenth above the enemy power.
    starting, ///< What a new player has, which is more than the first levels ask.
};

struct Trial {
    int level = 0;
    Outfit outfit = Outfit::matching;
    std::uint64_t seed = 0;
};

struct TrialResult {
    FightResult fight;
    int enemyPower = 0;
    double gearPower = 0;
    int scene = 0; ///< Its background.
};

/// Flies every trial, `jobs` at once, each in a process of its own. A pilot makes a level's
/// battle ready once and flies each seed that it is given on from there; the seeds of a level
/// that is far from done are shared out among pilots that have nothing else left. The answers
/// are in the order of the trials.
std::vector<TrialResult> flyAll(std::span<const Trial> trials, int jobs);

} // namespace orbilune
