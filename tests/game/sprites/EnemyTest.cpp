/*
 * Checks the enemies, the bosses and the cycle of their beams. Tests write rows into the game's
 * enemy table with define, build an enemy from them and put it on the stage, then step it by hand:
 * moves runs the enemy for a frame, updateBeam steps its beam alone, and wait lets the game's own
 * time pass. A row must be defined before the enemy that reads it is built, and a boss with two
 * phases needs a second row under the next id.
 */
#include "app/sprites/Boss.h"
#include "game/sprites/Stage.h"

namespace orbilune {
namespace {

using namespace engine;

const EnemyLaserDef beamDef{.texture = "beamRed",
                            .quantity = 4,
                            .scaleX = 2,
                            .y = -30,
                            .firstShootTime = 60,
                            .shootFrequence = 180,
                            .delay = 90};

TEST(BeamCycle, PausesWarnsAndFiresInTurn)
{
    BeamCycle cycle(beamDef);
    std::vector<int> changes;
    for (int frame = 0; frame < 700; ++frame) {
        const BeamCycle::Phase before = cycle.phase();
        cycle.step();
        if (cycle.phase() != before)
            changes.push_back(frame);
    }
    // A warning starts at 60, after firstShootTime, and lasts 120 frames; the beam burns for the
    // 90 of `delay`, from 180 to 270; then comes a pause of 180, up to 450, and the round begins
    // again.
    EXPECT_EQ(changes, (std::vector{60, 180, 270, 450, 570, 660}));
}

TEST(BeamCycle, ABeamThatWasCutComesBackHoweverShortItsPause)
{
    BeamCycle cycle({.shootFrequence = 30, .delay = 90});
    const auto phaseAfter = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
            cycle.step();
        return cycle.phase();
    };

    // With no first wait the warning fills 120 steps, so step 121 is the first of the beam.
    ASSERT_EQ(phaseAfter(121), BeamCycle::Phase::beam);
    cycle.setBack();
    // The pause of 30 frames runs out during these 60, while the cut beam is still going out. The
    // next warning must still last its full 120 steps after goOut.
    phaseAfter(60);
    cycle.goOut();
    EXPECT_EQ(phaseAfter(120), BeamCycle::Phase::warning);
    EXPECT_EQ(phaseAfter(1), BeamCycle::Phase::beam);
}

class Enemies : public testing::Test, public Stage {
protected:
    static constexpr int raider = 1;
    static constexpr int twoPhaseBoss = 110001;

    /// Puts a patrolling row without guns into the game's table, to be changed further.
    EnemyRow& define(int id, double hp)
    {
        // The tables are read-only to the game, hence the cast. The whole row is replaced, so
        // nothing of the shipped enemy with that id remains.
        auto& rows = const_cast<Table<EnemyRow>&>(game().tables().dataEnemy.tables().enemy);
        return rows[id] = {.texture = {"x17"},
                           .hp = hp,
                           .rate = 2,
                           .trace = {TraceShape::rectangle},
                           .regionID = 1};
    }

    // Asking costs a frame: the enemy has really run afterwards.
    static bool moves(Enemy& enemy)
    {
        const Vec2 before = enemy.position();
        enemy.run();
        return enemy.position() != before;
    }

    static void updateBeam(Enemy& enemy, int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            enemy.laser().at(0)->update();
    }

    int explosions()
    {
        // Explosions are told from other children of the scene by their z of 10.
        return static_cast<int>(std::ranges::count(scene().children(), 10, &Node::z));
    }
};

TEST_F(Enemies, EveryRowCanBeBuiltWithNothingMissing)
{
    for (const auto& [id, row] : game().tables().dataEnemy.tables().enemy) {
        const std::unique_ptr<Enemy> enemy =
            isBossId(id) ? newBoss(game(), id, 1, 1, 1) : newEnemy(game(), id, 1);
        EXPECT_GT(enemy->getBox().width, 0) << id;
    }
}

TEST_F(Enemies, AnEnemyFlashesAtHitsAndExplodesOnce)
{
    define(raider, 80).scale = 0.5;
    Enemy& enemy = put(newEnemy(game(), raider, 1, 2));
    // A scale of 0.5 counts twice in the hit box, which gives 0.25 of the size.
    EXPECT_EQ(enemy.getBox().size(), enemy.size() * 0.25);

    enemy.byHit(40);
    // The row's 80 is doubled by the last argument of newEnemy, so 160 - 40 leaves 120.
    EXPECT_EQ(enemy.hp(), 120);
    EXPECT_NE(enemy.color(), Color{});
    wait(7);
    EXPECT_EQ(enemy.color(), Color{});

    enemy.byHit(120);
    // A second hit in the same frame, as from two bullets, must not set off another explosion.
    enemy.byHit(120);
    EXPECT_TRUE(enemy.isRemove());
    EXPECT_FALSE(moves(enemy));
    EXPECT_EQ(explosions(), 1);
    wait(0.8s);
    EXPECT_EQ(explosions(), 0);
}

TEST_F(Enemies, APathIsFlownInItsTimeAndLeftWithoutAnExplosion)
{
    EnemyRow& row = define(raider, 80);
    row.trace = {.shape = TraceShape::path, .type = 1};
    row.initTime = 200;
    Enemy& enemy = put(newEnemy(game(), raider, 1));
    wait(100);
    enemy.run();
    // Half of the 200 ticks of initTime bring the enemy to this point of its path; the other half
    // take it off the stage.
    EXPECT_TRUE(isAt(enemy.getPos(), {320, 720}));
    EXPECT_TRUE(enemy.isActive());
    wait(100);
    enemy.run();
    EXPECT_TRUE(enemy.isRemove());
    EXPECT_EQ(explosions(), 0);
}

TEST_F(Enemies, ABeamHangsFromItsMuzzleAndGoesOutASecondAfterItIsCut)
{
    define(raider, 80).laser = {beamDef};
    Enemy& enemy = put(newEnemy(game(), raider, 1));
    // Step 181 is the first of the beam. A common enemy keeps moving while it fires, unlike the
    // boss in its second phase below.
    updateBeam(enemy, 181);
    EXPECT_TRUE(moves(enemy));

    EnemyLaser& beam = *enemy.laser()[0];
    const Rect box = beam.getBox();
    // The box is pinned by its top, 30 below the enemy as beamDef.y says, and reaches down from
    // there.
    EXPECT_TRUE(isAt({box.center().x, box.top()}, enemy.getPos() + Vec2{0, -30}));
    EXPECT_EQ(box.size(), (Size{64, 1400}));

    beam.byHit();
    wait(59);
    EXPECT_TRUE(beam.isFiring());
    wait(1);
    EXPECT_FALSE(beam.isFiring());
}

TEST_F(Enemies, ABossReportsBothPhasesAndExplodesOnlyAfterTheSecond)
{
    define(twoPhaseBoss, 1000);
    define(twoPhaseBoss + 1, 1000).leave = {{RewardKind::R_HP_UP, 1}};
    Boss& boss = put(newBoss(game(), twoPhaseBoss, 1, 1.5, 1));
    boss.byHit(1000);
    boss.byHit(500);
    // Between the phases the boss is neither fighting nor gone. It already has the id and the
    // rewards of the second row, but waits for fightOn.
    EXPECT_FALSE(boss.isActive() || boss.isRemove() || boss.unable());
    EXPECT_EQ(boss.id(), twoPhaseBoss + 1);
    EXPECT_EQ(boss.leave().size(), 1U);
    EXPECT_EQ(explosions(), 0);

    boss.fightOn();
    boss.byHit(1020);
    EXPECT_TRUE(boss.isRemove() && boss.unable());
    EXPECT_EQ(explosions(), 26);

    using enum MainLayerUIEvent::Type;
    using Reports = std::vector<std::pair<MainLayerUIEvent::Type, double>>;
    Reports heard;
    for (const MainLayerUIEvent& report : reports)
        heard.emplace_back(report.type, report.data);
    // Percentages of each phase's own health: 1500 in the first, so 500 left reads 33, and 1000 in
    // the second, where 1020 of damage reads -2. The value is not held at 0.
    EXPECT_EQ(
        heard,
        (Reports{{bossHP_1, 100}, {bossHP_1, 33}, {bossHP_1, 0}, {bossHP_2, 100}, {bossHP_2, -2}}));
}

TEST_F(Enemies, ABossOpensInTheFormOfItsIdAndIdlesUnlessItIsAPreview)
{
    const auto movementAfterOpening = [&](int id, bool isPreview) {
        define(id, 1000);
        Boss& boss = put(newBoss(game(), id, 1, isPreview ? 0 : 1, 1));
        if (isPreview)
            boss.showPlay(1);
        wait(3s);
        // The armature must be the first child; a cast to a reference throws if it is anything
        // else.
        return dynamic_cast<Armature&>(*boss.children().front()).movement();
    };
    EXPECT_EQ(movementAfterOpening(100001, false), "idle1");
    EXPECT_EQ(movementAfterOpening(100002, false), "idle2");
    EXPECT_EQ(movementAfterOpening(100001, true), "b2");
}

TEST_F(Enemies, ASecondPhasesBeamHoldsTheBossButABombDoesNotFreezeIt)
{
    define(twoPhaseBoss, 1).laser = {beamDef};
    define(twoPhaseBoss + 1, 1).laser = {beamDef};
    Boss& boss = put(newBoss(game(), twoPhaseBoss, 1, 1, 1));
    // Step 61 starts the warning, which leaves the boss free in its first phase.
    updateBeam(boss, 61);
    EXPECT_TRUE(moves(boss));

    boss.byHit(1);
    boss.fightOn();
    // Steps 181 to 270 are the beam, so the boss still stands at 270 and is free at 271, where the
    // pause begins. After 180 more the next warning starts, and in this phase the warning holds it
    // too.
    updateBeam(boss, 270);
    EXPECT_FALSE(moves(boss));
    updateBeam(boss, 1);
    EXPECT_TRUE(moves(boss));
    updateBeam(boss, 180);
    EXPECT_FALSE(moves(boss));

    for (int frame = 0; frame < 60; ++frame)
        boss.laser()[0]->byHit();
    wait(1s);
    EXPECT_TRUE(moves(boss));
    // The cut beam starts over with its pause of 180 frames, and the 181st step opens a warning
    // that holds the boss again.
    updateBeam(boss, 181);
    EXPECT_FALSE(moves(boss));
}

} // namespace
} // namespace orbilune
