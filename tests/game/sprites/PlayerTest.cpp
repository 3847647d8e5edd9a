/*
 * Tests the fighter with its loadout, shield, beams and demo, through its hit points, level,
 * state, drawn frames and the events it reports. Two plain tests check the loadout's sums. The
 * others share a fixture that dresses a profile, makes a player from it and puts that in a nearly
 * empty scene. Two clocks are kept apart: `run` calls a sprite's own frame method, while `wait`
 * moves the game and with it poses and explosions.
 */
#include "app/sprites/Player.h"

#include "app/layers/common/FiringDemo.h"
#include "app/sprites/Loadout.h"
#include "app/sprites/Preview.h"
#include "app/sprites/Shield.h"
#include "engine/gfx/DrawList.h"
#include "game/sprites/Stage.h"

namespace orbilune {
namespace {

using namespace engine;
using enum RewardKind;

// Equipment ids chosen for their effect: a body that fires beams, and two armors whose skills
// change what a hit does.
constexpr int beamBody = 4;
constexpr int protectingArmor = 31;
constexpr int braveArmor = 36;

TEST(Loadout, StrengthFollowsTheLeadInPowerWithinBounds)
{
    EXPECT_EQ(strengthFactor(5000, std::nullopt), 1);
    // A lead of 300 gives 1.1, while a lead or a lag of 4000 gives 1.3 or 0.3.
    for (auto [enemyPower, factor] : {std::pair{9000, 0.3}, {6500, 0.5}, {4700, 1.1}, {1000, 1.3}})
        EXPECT_NEAR(strengthFactor(5000, enemyPower), factor, 1e-9) << enemyPower;
}

TEST(Loadout, EachKindOfPieceSpreadsItsAttackInItsOwnWay)
{
    struct Case {
        int id;
        std::array<double, 5> attacks;
        bool angle2up;
    };

    FireLevels levels;
    // With ten bullets the plain share is 200 * 0.5 / 10 = 10 each, so any other number below is
    // the piece's own growth by level.
    for (FireLevel& level : levels)
        level.bulletQuantity = 10;

    for (const auto& [id, attacks, angle2up] : {Case{1, {10, 11.5, 13, 15, 30}, false},
                                                {12, {10, 10, 10, 10, 10}, true},
                                                {13, {10, 10, 10, 10, 10}, false},
                                                {19, {10, 10, 10, 10, 15}, false}}) {
        const auto payloads = payloadsOf({.id = id, .attack = 200}, levels, 0.5);
        for (std::size_t i = 0; i < payloads.size(); ++i) {
            EXPECT_DOUBLE_EQ(*payloads[i].attack, attacks[i]) << id << " at level " << i + 1;
            EXPECT_EQ(payloads[i].angle2up, angle2up) << id;
        }
    }
}

// A test may launch several players. The earlier ones stay in the scene, and a worn piece stays in
// the profile until another takes its slot.
class Fighter : public testing::Test, public Stage {
protected:
    Player& launch(std::initializer_list<int> worn = {})
    {
        // The profile must be dressed before the player is made from it. Each piece gets the
        // lowest level its table row allows.
        for (const int id : worn) {
            const int level = game().tables().dataProp.getPlayerEquip(id)->minLevel;
            profile().setWorn(slotOf(id), {.uuid = std::to_string(id), .id = id, .level = level});
        }
        return put(createPlayer(game()));
    }

    /// Whether something beneath `node` has that frame now.
    bool wears(const Node& node, std::string_view frame)
    {
        // Only the frame is compared, so a hidden sprite counts too.
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return (sprite && sprite->frame() == game().display.newSpriteFrame(frame)) ||
               std::ranges::any_of(node.children(),
                                   [&](Node* part) { return wears(*part, frame); });
    }

    std::size_t quadsDrawn()
    {
        DrawList list;
        game().director.draw(list);
        return list.quads().size();
    }
};

TEST_F(Fighter, EveryPieceFiresAtEveryLevelWithNothingMissing)
{
    for (int index = 1; index <= familySize; ++index) {
        Player& player = launch(
            {index, equipmentIdOf(Slot::weapon, index), equipmentIdOf(Slot::wingman, index)});
        for (int level = 1; level <= Craft::berserkLevel; ++level) {
            player.setLevel(level);
            for (int frame = 0; frame < 120; ++frame)
                player.fire(*bullets);
            EXPECT_TRUE(bullets->hasChildren()) << index << " at level " << level;
            // Emptied so that a level which fires nothing cannot pass on the bullets of the one
            // before.
            bullets->removeAllChildren();
        }
    }
}

TEST_F(Fighter, AHitCostsAFireLevelAndProtectsUntilThe61stFrame)
{
    Player& player = launch();
    player.setLevel(3);
    player.byHit(player.maxHp() / 2);
    EXPECT_EQ(player.getLevel(), 2);
    // The report is a percentage, not a number of points.
    EXPECT_EQ(reports.back().data, 50);

    // These hits cost nothing, as the check after the loop confirms. The scene shakes in a cycle
    // of four frames, two at -3 and two at 3, and the 61st run ends both shake and protection.
    for (int frame = 0; frame < 60; ++frame) {
        player.run();
        player.byHit(1);
        ASSERT_EQ(scene().position().x, frame % 4 < 2 ? -3 : 3) << frame;
    }
    EXPECT_EQ(player.hp(), player.maxHp() / 2);
    player.run();
    EXPECT_EQ(player.state(), P_STATE_ACTIVE);
    EXPECT_EQ(scene().position().x, 0);

    // Each pick-up restores a quarter, and the third finds the fighter full.
    for (const double percent : {75, 100, 100}) {
        player.getReward(R_HP_UP);
        EXPECT_DOUBLE_EQ(reports.back().data, percent);
    }
}

TEST_F(Fighter, ArmorSkillsSoftenAHitOrTurnItIntoAWeaponUp)
{
    Player& sturdy = launch({protectingArmor});
    sturdy.setLevel(3);
    sturdy.byHit(100);
    // The parameter is the share of the damage kept off: 0.2 would turn 100 into 80.
    EXPECT_DOUBLE_EQ(sturdy.hp(),
                     sturdy.maxHp() - 100 * (1 - profile().getArmorData().skill->parameter1));
    EXPECT_EQ(sturdy.getLevel(), 3);

    Player& brave = launch({braveArmor});
    // A copy of the generator foretells each draw. The two stay in step only while a hit takes
    // exactly one draw and nothing else in the loop takes any.
    Random draws = game().random;
    for (int hit = 1; hit <= 20; ++hit) {
        brave.setLevel(2);
        brave.byHit(1);
        EXPECT_EQ(brave.getLevel(),
                  draws.chance(profile().getArmorData().skill->parameter1) ? 3 : 1);
        EXPECT_DOUBLE_EQ(brave.hp(), brave.maxHp() - hit);
        // Outlasts the protection, within which the next hit would be ignored.
        run(brave, 61);
    }
}

TEST_F(Fighter, BerserkLasts240FramesFromTheLastWeaponUp)
{
    Player& player = launch({beamBody});
    player.getReward(R_WEAPON_UP2);
    player.getReward(R_WEAPON_UP1);
    EXPECT_FALSE(player.isBerserk());
    const double plainAttack = player.laser().at(0)->attack();

    player.getReward(R_WEAPON_UP1);
    run(player, 60);
    // 60 of 240 frames are gone, which leaves 180 / 240 = 75 percent.
    EXPECT_EQ(reports.back().data, 75);
    player.getReward(R_WEAPON_UP2);
    // The pick-up started the count again, so berserk still holds 300 frames after it began.
    run(player, 240);
    EXPECT_GT(player.laser().at(0)->attack(), plainAttack);

    player.run();
    EXPECT_FALSE(player.isBerserk());
    EXPECT_EQ(reports.back().data, 0);
    EXPECT_EQ(player.getLevel(), 4);
    EXPECT_EQ(player.laser().at(0)->attack(), plainAttack);
}

TEST_F(Fighter, AShieldBlastsASecondBeforeItEnds)
{
    Player& player = launch();
    int frame = 0;
    std::vector<int> blasts;
    // `frame` is shared with the counting loop below, so a blast is noted with the number of
    // frames completed before it.
    game().events.listen<MainLayerEvent>(scene(), [&] { blasts.push_back(frame); });
    const auto framesLeft = [&] {
        // The comma runs a frame first and then tests the shield, so the run that drops it is not
        // counted.
        for (frame = 0; player.run(), player.isShielded();)
            ++frame;
        return frame;
    };

    player.getReward(R_PROTECT);
    player.byHit(1);
    EXPECT_EQ(player.hp(), player.maxHp());
    EXPECT_EQ(player.getBox().size(), (Size{150, 150}));
    // This stops short of the blast at 240. The next pick-up starts a full 300 frames instead of
    // adding to the 100 left.
    run(player, 200);
    player.getReward(R_PROTECT);
    EXPECT_EQ(framesLeft(), 300);
    EXPECT_EQ(player.getBox().size(), (Size{30, 30}));

    // A pick-up does not shorten a longer shield.
    player.raiseShield(5s);
    player.getReward(R_PROTECT);
    EXPECT_EQ(framesLeft(), 600);
    // Both blasts come 60 frames before the end: 300 - 60 and 600 - 60.
    EXPECT_EQ(blasts, (std::vector{240, 540}));
}

TEST_F(Fighter, AShieldBlinksFromHalfwayAndAPickUpCallsOffItsBlast)
{
    Shield& shield = scene().add<Shield>(game(), 1);
    shield.raise();
    std::vector<int> changes;
    for (int count = 0; count < 280; ++count) {
        const double before = shield.opacity();
        shield.run();
        wait(1);
        if (shield.opacity() != before)
            changes.push_back(count);
    }
    // Six changes, 15 frames apart, start halfway through 300 frames. The last one comes during
    // the blast, which has enlarged the shield by then.
    EXPECT_EQ(changes, (std::vector{150, 165, 180, 195, 210, 225, 270}));
    EXPECT_GT(shield.scale().x, 15);

    shield.raise();
    // A blast still under way would show in these ticks as a larger or fainter shield.
    wait(10);
    EXPECT_EQ(shield.scale().x, 2);
    EXPECT_EQ(shield.opacity(), opaque);
}

TEST_F(Fighter, ABankHoldsFor20FramesUnlessTheOppositeOneReplacesIt)
{
    Player& player = launch();
    // The wait lets the pose reach its banked frame and does not use up the bank, which is counted
    // in runs. The result is 1 or -1 for the side moved to, and 0 for neither.
    const auto poseAfter = [&](int frames) {
        run(player, frames);
        wait(0.2s);
        return wears(player, "p1_l2.png") ? 1 : wears(player, "p1_r2.png") ? -1 : 0;
    };

    player.move(1);
    EXPECT_EQ(poseAfter(15), 1);
    player.move(1);
    EXPECT_EQ(poseAfter(5), 1);
    EXPECT_EQ(poseAfter(1), 0) << "moving on does not lengthen a bank";
    EXPECT_TRUE(wears(player, "p1.png"));

    player.move(1);
    run(player, 15);
    player.move(-1);
    // The opposite bank gets its own 20 frames, although 35 have passed since the first began.
    EXPECT_EQ(poseAfter(20), -1);

    player.byHit(player.maxHp());
    player.cbtLife();
    EXPECT_EQ(poseAfter(0), 0) << "a revived fighter flies in level";
}

TEST_F(Fighter, DyingInBerserkExplodesInPlaceOfTheHullAndAReviveResumesIt)
{
    Player& player = launch({beamBody});
    player.setLevel(4);
    player.powerful();
    player.byHit(player.maxHp());
    // A pick-up must not heal a burning fighter: its hit points are still 0 below.
    player.getReward(R_HP_UP);
    // 47 ticks pass here with firing tried on each. The explosion ends on the 48th, which is
    // waited for separately.
    for (int frame = 1; frame < 48; ++frame) {
        player.fire(*bullets);
        wait(1);
    }
    EXPECT_EQ(player.state(), P_STATE_BURN);
    EXPECT_EQ(player.hp(), 0);
    EXPECT_TRUE(player.laser().empty());
    // The hull shows the explosion, berserk or not. Of the rest only the wingmen go.
    const Node& figure = *player.children().front();
    EXPECT_TRUE(wears(figure, "enemy_burn (16).png"));
    // Each part must be either shown or an armature, not both.
    for (const Node* part : figure.children())
        EXPECT_NE(part->isShown(), dynamic_cast<const Armature*>(part) != nullptr);
    wait(1);
    EXPECT_EQ(player.state(), P_STATE_INACTIVE);

    player.cbtLife();
    wait(0.5s);
    EXPECT_TRUE(isAt(player.position(), {320, 200}));
    EXPECT_EQ(player.hp(), player.maxHp());
    EXPECT_EQ(player.getLevel(), 1);
    EXPECT_TRUE(player.isBerserk());
    EXPECT_GT(quadsDrawn(), 1U);
    EXPECT_FALSE(wears(figure, "enemy_burn (16).png"));
    EXPECT_EQ(std::ranges::count_if(figure.children(), [](auto* part) { return !part->isShown(); }),
              1)
        << "all but the hull, which berserk replaces";
}

TEST_F(Fighter, AReviveDuringTheExplosionIsNotUndoneByItsEnd)
{
    Player& player = launch({beamBody});
    player.byHit(player.maxHp() + 1);
    wait(10);
    player.cbtLife();
    // Goes past the 48th tick, when the explosion would have made the fighter inactive.
    wait(1s);
    EXPECT_EQ(player.state(), P_STATE_INVISIBLE);
    EXPECT_FALSE(player.laser().empty());
}

TEST_F(Fighter, AVictoryJustAfterAHitPutsTheShakenSceneBack)
{
    Player& player = launch();
    player.byHit(1);
    // One run is enough to move the scene to -3.
    player.run();
    player.standDown();
    EXPECT_EQ(scene().position().x, 0);
}

TEST_F(Fighter, ASharpBeamGrowsWhileItStaysOnOneEnemy)
{
    const LaserKind kind(
        game(), {.texture = "l4", .attack = 100, .quantity = 4},
        SkillRow{.kind = SkillKind::sharp, .parameter1 = 0.05, .parameter2 = 0.25});
    Laser beam(kind);
    const Node first;
    const Node second;
    // Length and enemy are set anew each frame. The two nodes serve only as identities for the
    // beam to tell apart.
    const auto attackAfter = [&](int frames, const Node* enemy) {
        for (int frame = 0; frame < frames; ++frame) {
            beam.setLength(enemy ? 300 : Laser::freeLength, enemy);
            beam.update();
        }
        return beam.attack();
    };

    // The attack gains 5 percent of 100 on the 63rd frame and again on the 125th, 62 frames later.
    // It stops at 125, the limit set by the second parameter.
    EXPECT_EQ(attackAfter(62, &first), 100);
    EXPECT_EQ(attackAfter(1, &first), 105);
    EXPECT_EQ(attackAfter(61, &first), 105);
    EXPECT_EQ(attackAfter(1, &first), 110);
    EXPECT_EQ(attackAfter(1000, &first), 125);
    EXPECT_EQ(attackAfter(1, &second), 100);
    EXPECT_EQ(attackAfter(62, &second), 105);
    // One frame without an enemy clears the count, so even the same enemy takes 63 frames again.
    EXPECT_EQ(attackAfter(1, nullptr), 100);
    EXPECT_EQ(attackAfter(63, &second), 105);
}

TEST_F(Fighter, ABeamReachesItsWholeLengthFromItsFoot)
{
    // The `y` of 30 lifts the foot from 100 to 130, so the column should end at 430 and then at
    // 230. One beam serves both lengths, which tests shrinking too.
    const LaserKind kind(game(), {.texture = "l1", .y = 30, .quantity = 4}, std::nullopt);
    Laser& beam = put(Laser::newLaser(kind));
    beam.setPosition({320, 100});

    for (const double length : {300.0, 100.0}) {
        beam.setLength(length);
        for (int frame = 0; frame < 5; ++frame)
            beam.update();
        DrawList list;
        game().director.draw(list);
        // The column is what stands lowest: the spark hangs about its top.
        std::pair<float, float> column{1e9F, 0};
        for (const DrawList::Quad& quad : list.quads()) {
            const auto [low, high] = std::ranges::minmax(quad, {}, &Vertex::y);
            column = std::min(column, std::pair{low.y, high.y});
        }
        EXPECT_NEAR(column.first, 130, 0.01) << length;
        EXPECT_NEAR(column.second, 130 + length, 0.01) << length;
    }
}

TEST_F(Fighter, ThePreviewsBerserkLasts360FramesAndIsNotReported)
{
    Craft& preview = put(showPlayer(game(), 3));
    preview.powerful();
    run(preview, 360);
    EXPECT_TRUE(preview.isBerserk());
    preview.run();
    EXPECT_FALSE(preview.isBerserk());
    EXPECT_TRUE(reports.empty());
}

TEST_F(Fighter, TheDemoGoesRoundItsLevelsWhereverItIsPut)
{
    FiringDemo& demo = scene().add<FiringDemo>(createPlayer(game()));
    demo.setPosition({-900, 50});
    demo.setScale(1.5);
    EXPECT_TRUE(isAt(demo.craft().toWorld({0, 0}), {-900, 50}));

    // Stopping a tick early lets the loop look at both the first and the last tick of each turn of
    // 2.5 seconds. Level 5 is listed twice because it lasts two turns.
    wait(0.5s - tickLength);
    for (const int level : {1, 2, 3, 4, 5, 5, 1}) {
        EXPECT_EQ(demo.cycle().level, level);
        wait(2.5s - tickLength);
        EXPECT_EQ(demo.cycle().level, level);
        EXPECT_TRUE(demo.bullets().hasChildren());
        EXPECT_LT(demo.bullets().members().size(), 500U);
        wait(1);
    }

    demo.hold();
    // Longer than a turn, so the level would have changed had the demo not been held.
    wait(3s);
    EXPECT_EQ(demo.craft().getLevel(), 2);
    demo.restart();
    EXPECT_EQ(demo.craft().getLevel(), 1);
    wait(2.5s);
    EXPECT_EQ(demo.craft().getLevel(), 2);
}

} // namespace
} // namespace orbilune
