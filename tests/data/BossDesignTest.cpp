// What must stay true of the bosses, however their patterns change.

#include "data/Shipped.h"

#include <gmock/gmock.h>

#include <set>

using namespace orbilune;
using namespace testing;

namespace {

/// Every phase of every boss that can leave stars.
std::vector<int> phaseIds()
{
    std::vector<int> ids;
    for (const auto& [id, stars] : shipped().dataBoss.tables().rewardData) {
        if (hasTwoPhases(id))
            ids.push_back(id - 1);
        ids.push_back(id);
    }
    return ids;
}

std::vector<Emitter> gunsOf(const EnemyRow& boss)
{
    std::vector<Emitter> guns;
    for (const WeaponMount& mount : boss.weapon) {
        const WeaponSet set = shipped().dataEnemy.getWeaponSet(mount.id).value();
        guns.insert(guns.end(), set.emitters.begin(), set.emitters.end());
    }
    return guns;
}

// Patterns that drifted apart would end up on top of each other, with no way through.
TEST(BossDesign, AllGunsAndBeamsOfAPhaseRepeatInTheSameNumberOfFrames)
{
    constexpr int beamWarning = 120;
    for (int id : phaseIds()) {
        SCOPED_TRACE(id);
        const EnemyRow boss = shipped().dataEnemy.getEnemy(id).value();
        std::set<int> rounds;
        for (const Emitter& gun : gunsOf(boss)) {
            const int burst = (gun.shootQuantity.value() - 1) * (gun.shootFrequence + 1);
            rounds.insert(burst + gun.shootResumeTime.value() + 2);
        }
        for (const EnemyLaserDef& beam : boss.laser)
            rounds.insert(beamWarning + beam.delay + beam.shootFrequence);
        EXPECT_THAT(rounds, SizeIs(1));
    }
}

TEST(BossDesign, NoPhaseHasASafeSpotOrAHomingBulletThatNeverGivesUp)
{
    for (int id : phaseIds()) {
        SCOPED_TRACE(id);
        const std::vector<Emitter> guns = gunsOf(shipped().dataEnemy.getEnemy(id).value());
        EXPECT_TRUE(std::ranges::any_of(guns, &Emitter::isLock));
        for (const Emitter& gun : guns)
            EXPECT_TRUE(!gun.bulletType.isSeek || gun.bulletType.rate < 0);
    }
}

} // namespace
