/*
 * Runs two frame counters side by side: one decides when a burst is picked from the wave's
 * choices, the other spaces out the enemies of the burst in hand. A new wave restarts only the
 * first, so a burst and its spacing run on.
 */
#include "rules/Reinforcements.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>

namespace orbilune {

using namespace engine;

namespace {

constexpr int framesBetweenEnemies = 20;

// Zero is never due, so nothing happens on a counter's first frame; the check on the period also
// keeps the remainder from dividing by zero.
bool isDue(int counter, long period)
{
    return counter > 0 && period > 0 && counter % period == 0;
}

} // namespace

std::optional<int> Reinforcements::step(int waveIndex, bool hasScriptedEnemies, Random& random)
{
    if (!row_)
        return std::nullopt;

    std::optional<int> enemy;
    if (const auto found = row_->find(waveIndex); found != row_->end()) {
        const ReinforcementBurst& offer = found->second;
        pickWhenDue(offer, random);
        // The pick may stem from an earlier wave with more choices, so its index is checked
        // against this wave's list before it is used.
        if (burst_ && isDue(tick_, framesBetweenEnemies) && burst_->pick < offer.choices.size()) {
            if (burst_->spawned >= offer.choices[burst_->pick].num) {
                tick_ = 0;
                return std::nullopt;
            }
            ++burst_->spawned;
            enemy = burst_->enemy;
        }
    }
    ++tick_;
    ++clock_;
    // Kept for the next call: a pick is judged by what the frame before saw.
    scriptedAbsent_ = !hasScriptedEnemies;
    return enemy;
}

void Reinforcements::pickWhenDue(const ReinforcementBurst& offer, Random& random)
{
    if (scriptedAbsent_ || offer.choices.empty() ||
        !isDue(clock_, std::lround(offer.rate * ticksPerSecond)))
        return;

    const int choices = static_cast<int>(offer.choices.size());
    const auto pick = static_cast<std::size_t>(random.integer(1, choices) - 1);
    // Replaces a burst that is still running, and starts its count at 0.
    burst_ = Burst{pick, offer.choices[pick].enemy};
}

void Reinforcements::beginWave()
{
    clock_ = 0;
    scriptedAbsent_ = false;
}

} // namespace orbilune
