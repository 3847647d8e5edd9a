/*
 * Lets the autopilot fight staged battles: one with dense fire that it must survive without help,
 * and one that cannot be survived, where it must stop steering. Both set up the enemies' rows
 * before the battle begins and judge the result afterwards.
 */
#include "game/StagedBattle.h"

using namespace engine;
using namespace orbilune;

TEST(Autopilot, FindsItsWayThroughRingsAimedFansAndABeamWithoutItsStock)
{
    StagedBattle player;
    std::vector<SpawnEntry> wave;
    const auto addGunner = [&](Vec2 place, int interval, const BulletQueue& volley) {
        wave.push_back(player.dummy(place, 1500));
        player.arm(wave.back(), 1, interval);
        // The dummy's row only names its gun, so the volley is changed in the shared weapon set
        // under that id.
        const int gunID = player.rowOf(wave.back()).weapon.front().id;
        Emitter& gun = player.enemies.weaponSet.at(gunID).emitters.front();
        gun.bulletQueue = volley;
        gun.isLock = gun.isDisperse = true;
        gun.bulletType.rate = gun.bulletType.initRate = 4;
    };
    const BulletQueue ring{.shape = VolleyShape::ring, .quantity = 24, .radius = 10};
    // 40 and 47 have no common factor, so the two rings keep shifting against each other, and no
    // single gap stays open.
    addGunner({120, 800}, 40, ring);
    addGunner({520, 800}, 47, ring);
    addGunner(
        {320, 850}, 30,
        {.shape = VolleyShape::fan, .quantity = 5, .interval = 10, .radius = 10, .angle = 50});
    // The last gunner added is the one with the fan, which so gets the beam as well.
    player.rowOf(wave.back()).laser = {
        {.texture = "beamRed", .attack = 1, .shootFrequence = 120, .delay = 90}};
    // Counted before the fight, so that a win bought with a bomb or a shield fails the test.
    const int stock = player.profile().getBoomNum() + player.profile().getProtectNum();
    player.begin({wave});

    const FightResult result = player.fight();
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.hp, 100);
    EXPECT_EQ(player.profile().getBoomNum() + player.profile().getProtectNum(), stock);
}

TEST(Autopilot, StopsAtTheReviveOfferAndLeavesItUntaken)
{
    // A finger that went on steering the wreck would come down on the offer, which then revives.
    for (const std::optional<std::uint64_t> person : {std::optional<std::uint64_t>(), {1}, {2}}) {
        StagedBattle player({.visibleSize = {640, 1138}});
        const SpawnEntry wall = player.dummy({320, 480}, 1e9, 60);
        // Scaled up fifty times and deadly on touch, the wall leaves no place to dodge to.
        player.rowOf(wall).scale = 50;
        player.rowOf(wall).attack = 1e9;
        player.begin({{wall}});

        const FightResult result = person ? player.fightAsPerson(*person) : player.fight();
        EXPECT_FALSE(result.won);
        EXPECT_EQ(result.hp, 0);
        // Long enough for a stray touch to land. The verdict must then still be open: the offer is
        // neither taken nor declined.
        player.wait(5s);
        EXPECT_EQ(player.fighter().hp(), 0);
        EXPECT_EQ(player.battle().verdict(), Ending::Verdict::open);
    }
}
