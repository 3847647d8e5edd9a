// What happens on the field: steering, hits, bombs, shields and drops.

#include "game/StagedBattle.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace orbilune;
using testing::ElementsAre;
using Command = MainLayerEvent::Type;
using enum RewardKind;
using enum TouchPhase;

namespace {

constexpr Vec2 aside = StagedBattle::outOfTheWay;
// Where the fighter stands when a battle begins. Steering measures its shifts from here.
constexpr Vec2 start{320, 240};
constexpr Vec2 overhead{320, 800};
// As hit points it outlasts all the damage dealt here, and as an attack it kills with one hit.
constexpr double tough = 1e9;

// Needs at least one enemy on the field. In the tests with two it is the first one listed in
// begin().
Enemy& firstEnemy(StagedBattle& player)
{
    return player.field().enemies.members().front();
}

// Counts active bullets only. A burst bullet may remain a child of the flock for a while, so this
// can be 0 while hasChildren() is still true.
std::ptrdiff_t flying(const Flock<Bullet>& bullets)
{
    return std::ranges::count_if(bullets.members(), &Bullet::isActive);
}

// Keeps the order of the flock, so the tests can compare the order of the drops as well as their
// number.
std::vector<RewardKind> pickUps(StagedBattle& player)
{
    std::vector<RewardKind> kinds;
    for (const Reward& pickUp : player.field().pickUps.members())
        kinds.push_back(pickUp.type());
    return kinds;
}

class Steering : public testing::Test {
protected:
    // The dummy stands aside and cannot be killed, so the battle goes on without disturbing the
    // fighter. Touches start only once the "battle" scene is there.
    Steering()
    {
        player.begin({{player.dummy(aside, tough)}});
        player.waitForScene("battle");
    }

    Vec2 shift() { return player.fighter().position() - start; }

    StagedBattle player;
};

} // namespace

TEST_F(Steering, TheFighterFollowsTheFirstFingerOnlyAndStaysOnTheScreen)
{
    // Finger 1 moves by (30, -20) in all, and that is the whole shift. Finger 2 moves by (50, 50)
    // and lifts in between, which must neither steer nor end the control of the first.
    player.touch(began, {200, 500}, 1);
    player.touch(began, {500, 300}, 2);
    player.touch(moved, {550, 350}, 2);
    player.touch(ended, {550, 350}, 2);
    player.touch(moved, {230, 480}, 1);
    EXPECT_EQ(shift(), Vec2(30, -20));

    // A move far beyond the corner is cut off at the bounds, with the fighter's centre kept 37.5
    // from the left edge.
    player.touch(moved, {-500, 2000}, 1);
    EXPECT_EQ(player.fighter().position(), Vec2(37.5, 922.5));
}

TEST_F(Steering, NoWayOfEndingATouchLeavesTheControlStuck)
{
    // Covers four cases: a touch that is ended or cancelled, in a running or a paused battle.
    for (const bool isPaused : {false, true}) {
        for (const TouchPhase end : {ended, cancelled}) {
            player.touch(began, {100, 500}, 1);
            player.send(isPaused ? Command::pause : Command::resume);
            player.touch(end, {400, 700}, 1);
            player.send(Command::resume);

            const Vec2 before = shift();
            // A new finger only steers if the old one was let go. Its 8 points to the right must
            // arrive in full.
            player.drag({300, 400}, {308, 400}, 1);
            EXPECT_EQ(shift() - before, Vec2(8, 0));
        }
    }
}

TEST_F(Steering, ATouchThatBeginsInAPauseNeverSteers)
{
    player.send(Command::pause);
    // The finger goes down while the field is held and is not taken up, so its later movement
    // changes nothing even though the battle runs again.
    player.touch(began, {100, 500});
    player.send(Command::resume);
    player.touch(moved, {150, 500});
    EXPECT_EQ(shift(), Vec2(0, 0));
}

TEST(Combat, ACollisionCostsTheEnemyATenthOfTheFightersHpAndIsNotRepeatedWhileItBlinks)
{
    StagedBattle player;
    // Placed on the fighter's own starting point, so the two collide at once.
    const SpawnEntry rammer = player.dummy(start, tough);
    player.rowOf(rammer).attack = 100;
    player.begin({{rammer}});

    const double fullHp = player.fighter().maxHp();
    EXPECT_DOUBLE_EQ(firstEnemy(player).hp(), tough - fullHp / 10);
    // The two still overlap for these 55 ticks, but the blink lets no second hit through: the
    // fighter has lost 100 once.
    player.wait(55);
    EXPECT_EQ(player.fighter().hp(), fullHp - 100);
}

TEST(Combat, ABombBurstsEveryBulletSilencesTheGunsAndDealsThriceTheCombatPower)
{
    StagedBattle player;
    const SpawnEntry gunner = player.dummy({620, 200}, tough);
    // An attack of 1 keeps the fighter alive while bullets gather in the air.
    player.arm(gunner, 1);
    player.begin({{gunner}});
    player.wait(1s);
    ASSERT_GT(flying(player.field().enemyBullets), 0);

    player.send(Command::bomb);
    player.wait(1);
    // One tick after the bomb no bullet is active, though burst ones may still be in the flock.
    EXPECT_EQ(flying(player.field().enemyBullets), 0);
    player.wait(29);
    player.send(Command::bomb); // It does not lengthen the first.
    player.wait(29);
    // Tick 59 of the bomb. The burst bullets have left the flock, and the silent guns have added
    // none.
    EXPECT_FALSE(player.field().enemyBullets.hasChildren());
    player.wait(1s);
    EXPECT_GT(flying(player.field().enemyBullets), 0);
    // The total is 3 * getPower(), with a tolerance of little more than one bbAttack(). Had the
    // second bomb added its own harm, the sum would be beyond that.
    EXPECT_NEAR(tough - firstEnemy(player).hp(), 3 * player.fighter().getPower(),
                1.01 * player.fighter().bbAttack());
}

TEST(Combat, EachDialogHoldsTheFightUntilItClosesAndTheBombWaitsWithIt)
{
    StagedBattle player;
    player.begin({{player.dummy({620, 200}, tough)}});
    using enum MainLayerEvent::Holder;
    // Names the holder with each command, because a hold is only released by the holder that set
    // it.
    const auto tell = [&](Command type, MainLayerEvent::Holder holder) {
        player.game().events.send(MainLayerEvent{type, holder});
    };

    player.send(Command::bomb);
    player.wait(30);
    tell(Command::pause, suppliesOffer);
    tell(Command::pause, giftPack);
    player.wait(2s);
    tell(Command::resume, giftPack);
    player.wait(2s);
    // giftPack has let go but suppliesOffer has not, so the field must still stand.
    EXPECT_TRUE(player.field().isPaused);
    tell(Command::resume, suppliesOffer);
    EXPECT_FALSE(player.field().isPaused);

    // The bomb lasts 60 ticks of running battle: 30 before the dialogs, then 29, then one more.
    // The four seconds in between do not count.
    player.wait(29);
    EXPECT_TRUE(player.field().isBomb);
    player.wait(1);
    EXPECT_FALSE(player.field().isBomb);
}

TEST(Combat, AShieldFromTheStockKeepsAllHarmOffAndBlastsAfterNineSeconds)
{
    StagedBattle player;
    const SpawnEntry gunner = player.dummy(overhead, tough);
    player.arm(gunner, 50);
    player.begin({{gunner}});
    player.send(Command::shield);

    // Nine seconds are 540 ticks, and the sound comes on the one after. The shield itself holds
    // for another 60 ticks.
    EXPECT_EQ(player.ticksUntil([&] { return player.timesPlayed(GAME_SOUND::SHEILD_LOSE_EFFECT); }),
              541);
    EXPECT_EQ(flying(player.field().enemyBullets), 0);
    EXPECT_EQ(player.ticksUntil([&] { return !player.fighter().isShielded(); }), 60);
    // The gunner's bullets deal 50 each, so a single one let through would show here.
    EXPECT_EQ(player.fighter().hp(), player.fighter().maxHp());
}

TEST(Combat, AKillLeavesThePlannedAndTheRolledDropsAndTheFighterCollectsThem)
{
    StagedBattle player;
    // With min and max both 3 the roll has one possible result, which keeps the drops the same in
    // each run.
    player.levels.leaveChild[0] = {.num = 3, .min = 3, .max = 3};
    player.levels.levelLeave.at(StagedBattle::levelID).props[1] = 0;
    const SpawnEntry carrier = player.dummy(overhead, 1);
    // The planned drops. A count of 0 yields nothing, so R_HP_UP is missing from the list below,
    // while the rolled R_STAR2 come before the planned ones.
    player.rowOf(carrier).leave = {{R_STAR3, 1}, {R_HP_UP, 0}, {R_STAR1, 1}};
    player.rowOf(carrier).isDisappear = true;
    player.arm(carrier, 1, 2);
    player.begin({{carrier}});

    player.ticksUntil([&] { return player.timesPlayed(GAME_SOUND::BOOM_EFFECT); });
    EXPECT_THAT(pickUps(player), ElementsAre(R_STAR2, R_STAR2, R_STAR2, R_STAR3, R_STAR1));
    // The carrier's bullets end with it: they are still in the flock but no longer active.
    EXPECT_TRUE(player.field().enemyBullets.hasChildren());
    EXPECT_EQ(flying(player.field().enemyBullets), 0);

    player.wait(2.5s);
    EXPECT_EQ(player.field().collectedDiamonds, 36);
    EXPECT_TRUE(player.shows("36"));
}

TEST(Combat, TheFighterDiesOnceAndTheFieldStandsStillUntilItIsRevived)
{
    StagedBattle player;
    const SpawnEntry gunner = player.dummy(overhead, tough);
    player.arm(gunner, tough);
    // A second copy of the weapon doubles the deadly fire. The drops of a death must still appear
    // only once.
    player.rowOf(gunner).weapon.push_back(player.rowOf(gunner).weapon.front());
    player.begin({{gunner}});

    player.ticksUntil([&] { return player.fighter().hp() == 0; });
    EXPECT_THAT(pickUps(player),
                ElementsAre(R_PROTECT, R_WEAPON_UP1, R_WEAPON_UP1, R_WEAPON_UP1, R_WEAPON_UP1));
    EXPECT_EQ(flying(player.field().playerBullets), 0);

    // Held by reference, so its place can be compared before and after the wait. It stands still
    // for three seconds and moves on the first tick after the revival.
    const Bullet& bullet = player.field().enemyBullets.members()[2];
    const Vec2 place = bullet.position();
    player.wait(3s);
    EXPECT_EQ(bullet.position(), place);
    player.send(Command::cbtLife);
    player.wait(1);
    EXPECT_NE(bullet.position(), place);
}

TEST(Combat, TheShakeOfAHitRestsInAPauseAndEndsWithTheBlink)
{
    StagedBattle player;
    player.begin({{player.dummy(aside, tough)}});
    const Node& scene = player.game().scene();
    player.fighter().byHit(1);
    player.wait(5);
    EXPECT_NE(scene.position().x, 0);

    player.send(Command::pause);
    player.wait(1);
    // A pause puts the scene back in its place instead of freezing it off centre.
    EXPECT_EQ(scene.position().x, 0);
    player.send(Command::resume);
    // Together with the 5 ticks before the pause these are 61 of running battle, by which time the
    // shake is over.
    player.wait(56);
    EXPECT_EQ(scene.position().x, 0);
}

TEST(Combat, AnEnemyBeamHurtsOnlyAfterItsWarningAndOnlyWhatIsBeneathIt)
{
    StagedBattle player;
    const SpawnEntry above = player.dummy(overhead, tough);
    const SpawnEntry beside = player.dummy({560, 800}, tough);
    // This beam falls at x = 560, far from the fighter at 320. Had it hit, the loss below would
    // not be exactly 50.
    player.rowOf(beside).laser = {{.texture = "beamRed", .attack = 7, .delay = 300}};
    player.rowOf(above).laser = {
        {.texture = "beamRed", .attack = 50, .firstShootTime = 60, .delay = 30}};
    player.begin({{beside, above}});

    const Player& fighter = player.fighter();
    // The beam's firstShootTime is 60, but the first harm comes only at tick 180, after the
    // warning.
    EXPECT_EQ(player.ticksUntil([&] { return fighter.hp() < fighter.maxHp(); }), 180);
    EXPECT_EQ(fighter.hp(), fighter.maxHp() - 50);
}

TEST(Combat, TheFightersBeamEndsAtTheLowestEnemy)
{
    StagedBattle player;
    // Without emitters on body, wingman and weapons no bullet is fired, so all damage comes from
    // the beam set next.
    for (auto* family : {&player.gear.body, &player.gear.wingman, &player.gear.weapons})
        family->at(1)[0].emitters.clear();
    player.gear.body.at(1)[0].laser = LaserDef{.texture = "l1"};
    // Both dummies stand straight above the fighter, at heights 800 and 550. The beam meets the
    // one at 550 first and must not reach the other.
    player.begin({{player.dummy(overhead, tough), player.dummy({320, 550}, tough)}});

    player.wait(1s);
    EXPECT_EQ(firstEnemy(player).hp(), tough);
    Enemy& lower = player.field().enemies.members()[1];
    EXPECT_LT(lower.hp(), tough);
    // With the lower enemy gone the beam reaches the upper one on the very next tick.
    lower.burn();
    player.wait(1);
    EXPECT_LT(firstEnemy(player).hp(), tough);
}

TEST(Combat, ASharpBeamStartsOverOnEachEnemyItMeetsReinforcementsToo)
{
    constexpr int sharpBody = 4;
    StagedBattle player;
    player.profile().setBodyData({.uuid = "sharp", .id = sharpBody, .level = 1});
    for (auto* family : {&player.gear.body, &player.gear.wingman, &player.gear.weapons})
        family->at(1)[0].emitters.clear();
    // The loop above cleared only the bodies of family 1. The sharp body has a family of its own,
    // which needs the same treatment.
    player.gear.body.at(familyIndex(sharpBody))[0].emitters.clear();
    player.gear.body.at(familyIndex(sharpBody))[0].laser = LaserDef{.texture = "l1"};
    player.begin({{player.dummy(overhead, tough), player.dummy({320, 550}, tough)}});

    // Reinforcements all carry one tag, yet each is an enemy of its own.
    Enemy& lower = player.field().enemies.members()[1];
    // With equal tags the beam can only tell its targets apart by the enemies themselves.
    for (Enemy& enemy : player.field().enemies.members())
        enemy.setTag(reinforcementTag);
    const Laser& beam = *player.fighter().laser().front();
    // Taken before the beam has had time to grow on its target. Two seconds on the same enemy
    // raise it.
    const double base = beam.attack();
    player.wait(2s);
    EXPECT_GT(beam.attack(), base);

    lower.burn();
    player.wait(1);
    // The beam has moved to the upper enemy, and its attack is back at exactly the starting value.
    EXPECT_EQ(beam.attack(), base);
}

TEST(Combat, ABombEndsTheFirstPhaseOfABossOnceAndCarriesOnIntoTheSecond)
{
    constexpr int firstPhase = 110001;
    StagedBattle player;
    SpawnEntry boss = player.boss(overhead, tough);
    // Both phases get the row of the staged boss, so the second one also begins with full hit
    // points. This has to happen before begin().
    player.enemies.enemy[firstPhase] = player.enemies.enemy[firstPhase + 1] = player.rowOf(boss);
    // Only the second row carries a drop, so a single R_HP_UP shows that the phase changed once.
    player.enemies.enemy[firstPhase + 1].leave = {{R_HP_UP, 1}};
    boss.enemyID = firstPhase;
    player.begin({{boss}});
    player.ticksUntil([&] { return player.field().enemies.hasChildren(); });

    Enemy& enemy = firstEnemy(player);
    // Leaves one hit point, so the bomb's first harm ends the phase.
    enemy.byHit(enemy.hp() - 1);
    player.send(Command::bomb);
    player.wait(10);
    EXPECT_THAT(pickUps(player), ElementsAre(R_HP_UP));
    EXPECT_EQ(enemy.id(), firstPhase + 1);
    // Of the ten ticks one goes into ending the first phase. At least nine hits of bbAttack() must
    // then fall on the second, so the bomb is not used up by the change.
    EXPECT_LE(enemy.hp(), tough - 9 * player.fighter().bbAttack());
}
