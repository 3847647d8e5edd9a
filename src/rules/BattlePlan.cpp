/*
 * Computes the random seed, the extra waves, the damage factor and the enemies that carry
 * pick-ups. Enemies are counted from the waves passed in, so a special wave has to be inserted
 * before the drops are planned if its enemies are to carry any. The functions that take a
 * generator advance it, so the order in which they are called affects the outcome.
 */
#include "rules/BattlePlan.h"

#include "engine/core/Random.h"

namespace orbilune {

using engine::Random;

namespace {

constexpr int seedDigits = 6;
constexpr double powerGapPerFactor = 3000;
constexpr int quarters = 4;

struct IndexRange {
    int first;
    int last;
};

/// Batches go to the last quarter of the enemies, then the third, the second and the first, in
/// turn.
IndexRange quarterFor(std::size_t batchesPlaced, int enemies)
{
    // With 10 enemies, successive batches get the ranges 8 to 10, 6 to 7, 3 to 5 and 1 to 2, then
    // 8 to 10 again.
    const int quarter = quarters - static_cast<int>(batchesPlaced % quarters);
    return {enemies * (quarter - 1) / quarters + 1, enemies * quarter / quarters};
}

bool hasRoom(const DropPlan& plan, IndexRange range)
{
    const auto taken = std::ranges::count_if(plan, [&](const DropBatch& batch) {
        return batch.enemyIndex >= range.first && batch.enemyIndex <= range.last;
    });
    // Within a plan no enemy has two batches, so counting batches counts taken enemies. With fewer
    // than four enemies a quarter can be empty, such as 1 to 0, and then has no room.
    return taken < range.last - range.first + 1;
}

} // namespace

std::uint64_t battleSeed(std::int64_t now)
{
    std::uint64_t seed = 0;
    // For example, 1234567 gives 765432. A time of zero or less gives seed 0.
    for (int digit = 0; digit < seedDigits && now > 0; ++digit, now /= 10)
        seed = seed * 10 + static_cast<std::uint64_t>(now % 10);
    return seed;
}

void insertSpecialWave(std::vector<Wave>& waves, const SpecialWaveRow& special, Random& random)
{
    const int count = static_cast<int>(waves.size());
    const bool isInserted = random.chance(special.probability2);
    // The position is drawn even when nothing will be inserted, so this draw is not skipped for
    // later users of the generator.
    const int position = random.integer(2, count);
    if (isInserted && position <= count)
        waves.insert(waves.begin() + position - 1, special.wave.begin(), special.wave.end());
}

double difficultyFactor(double enemyPower, double combatPower)
{
    // Equal powers give 1, and an enemy lead of 1500 gives 1.5. The limits are reached at a lead
    // of 6000 and a deficit of 1500.
    return 1 + std::clamp((enemyPower - combatPower) / powerGapPerFactor, -0.5, 2.0);
}

DropPlan planDrops(RewardKind kind, const LeaveChildRow& row, int enemies, Random& random)
{
    const IndexRange everyone{1, enemies};
    DropPlan plan;
    int remaining = row.num;
    // The loop ends when the pick-ups are handed out or each enemy has a batch. With no enemies it
    // never starts, and the plan stays empty.
    while (remaining > 0 && hasRoom(plan, everyone)) {
        const IndexRange quarter = quarterFor(plan.size(), enemies);
        // A full or empty quarter falls back on the whole level, since drawing within it could
        // never find a free enemy.
        const IndexRange range = row.num >= quarters && hasRoom(plan, quarter) ? quarter : everyone;
        const int size = std::clamp(random.integer(row.min, row.max), 0, remaining);
        const int index = random.integer(range.first, range.last);
        // If the enemy already has a batch, nothing is placed and the next round draws both size
        // and enemy anew.
        if (hasRoom(plan, {index, index})) {
            plan.push_back({kind, index, size});
            remaining -= size;
        }
    }
    // Something remains only when the enemies ran out: 10 pick-ups in batches of one for 3 enemies
    // leave 7, so the last batch grows to 8.
    if (!plan.empty())
        plan.back().count += remaining;
    return plan;
}

DropPlan planDrops(const DataLevel& levels, int levelID, const std::vector<Wave>& waves,
                   Random& random)
{
    int enemies = 0;
    for (const Wave& wave : waves)
        enemies += static_cast<int>(wave.entries.size());

    const LevelLeaveRow leave = levels.getLevelLeave(levelID).value();
    DropPlan plan;
    for (const RewardKind kind : allRewardKinds) {
        const LeaveChildRow row = levels.getLeaveChild(leave.prop(kind)).value();
        // Each kind is planned on its own, so one enemy may carry batches of several kinds.
        const DropPlan batches = planDrops(kind, row, enemies, random);
        plan.insert(plan.end(), batches.begin(), batches.end());
    }
    return plan;
}

} // namespace orbilune
