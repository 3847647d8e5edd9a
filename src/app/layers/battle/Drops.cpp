/*
 * Turns a death into new children of the pick-up flock. Ordinary drops are scattered around the
 * spot at once, while a boss's stars are added hidden and leap out on timed actions. Placement,
 * chances and delays all draw from the game's one random source, so the order of the calls here is
 * part of the result.
 */
#include "app/layers/battle/Drops.h"

#include "app/Game.h"
#include "engine/scene/Actions.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int scatterRadius = 100;
constexpr int weaponUpsOfAFighter = 4;

// A boss's stars leap out one after the other; from the fifteenth of a kind on, all together.
constexpr Seconds starInterval = 0.2s;
constexpr int starsInTurn = 15;
constexpr int firstStarZ = 100;
// In the order of `starKinds`. A kind added there without a scale here would get 0, and its stars
// would shrink to nothing as they land.
constexpr std::array<double, starKinds.size()> landingScales{0.8, 1.3, 2.0};

} // namespace

void Drops::leaveFor(const Enemy& enemy)
{
    if (enemy.isBoss() && enemy.isRemove())
        showerStars(enemy);

    // Planned batches count scripted enemies from 1: tag 2 gives 1 and tag 5 gives 4.
    // Reinforcements, with tag -1, give -2.
    const int enemyIndex = enemy.tag() - firstScriptedTag + 1;
    for (const DropBatch& batch : dropPlan_) {
        if (batch.enemyIndex == enemyIndex)
            scatter(enemy.getPos(), batch.kind, batch.count);
    }
    for (const LeaveEntry& entry : enemy.leave()) {
        if (game_.random.chance(entry.rewardProbability))
            scatter(enemy.getPos(), entry.rewardID);
    }
}

void Drops::leaveForFighter(Vec2 position)
{
    scatter(position, RewardKind::R_PROTECT);
    scatter(position, RewardKind::R_WEAPON_UP1, weaponUpsOfAFighter);
    for (Reward& pickUp : pickUps_.members()) {
        pickUp.setFree();
        pickUp.run();
    }
}

void Drops::scatter(Vec2 center, RewardKind kind, int count)
{
    for (int i = 0; i < count; ++i) {
        // The angle is drawn before the radius, in statements of their own, which fixes the order
        // of the draws.
        const Vec2 way = direction(game_.random.integer(0, 360));
        const double radius = game_.random.integer(0, scatterRadius);
        pickUps_.addChild(createReward(game_, center + way * radius, kind));
    }
}

void Drops::showerStars(const Enemy& boss)
{
    for (std::size_t i = 0; i < starKinds.size(); ++i) {
        const int count = game_.tables().dataBoss.dataRewardData(boss.id(), starKinds[i]);
        for (int number = 1; number <= count; ++number)
            throwStar(boss.getPos(), starKinds[i], number, landingScales[i]);
    }
}

void Drops::throwStar(Vec2 center, RewardKind kind, int number, double landingScale)
{
    const auto within = [this](int reach) -> double {
        return reach - game_.random.integer(0, 2 * reach);
    };
    // `within(20)` lies between -20 and 20. The braces make x be drawn before y, an order that a
    // call's arguments would not promise.
    const Vec2 offset{within(20), within(20)};
    Reward& star =
        pickUps_.addChild(createReward(game_, center + offset, kind), firstStarZ - number);
    // The star is held back and has no size until its turn; `isRun` is set again once it has
    // landed.
    star.isRun = false;
    star.setScale(0);

    // The third star waits 0.6 s and the twentieth 3 s, as the number is capped at 15, each with
    // 0.01 to 0.1 s on top.
    const Seconds wait =
        starInterval * std::min(number, starsInTurn) + 0.01s * game_.random.integer(1, 10);
    const Vec2 leap{within(200), 0};
    star.runAction(sequence(delay(wait), call([&star] { star.setScale(0.5); }),
                            together(jumpBy(0.5s, leap, 100), scaleTo(0.5s, landingScale)),
                            call([&star] { star.isRun = true; })));
}

} // namespace orbilune
