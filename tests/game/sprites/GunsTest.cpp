/*
 * Checks the way from a gun to a bullet's end: GunTimer decides at which calls a gun fires, Volley
 * lays out the shots of one firing, Guns joins the two and adds bullets to the stage, and Bullet
 * then flies, turns, hits or fades. The first tests use timer and layout alone; those of the
 * Shooting fixture put real bullets on a stage and step them with run, a frame at a time. Angles
 * are in degrees, with 0 pointing up and 90 to the right.
 */
#include "app/sprites/Guns.h"

#include "app/sprites/Volley.h"
#include "config/Images.h"
#include "engine/gfx/DrawList.h"
#include "game/sprites/Stage.h"

#include <set>

namespace orbilune {
namespace {

using namespace engine;

// Calls are numbered from 1, and a number is listed when the timer fires at that call.
std::vector<int> firingCalls(const Emitter& gun, int calls)
{
    GunTimer timer(gun);
    std::vector<int> firing;
    for (int call = 1; call <= calls; ++call) {
        if (timer.step(gun))
            firing.push_back(call);
    }
    return firing;
}

const Emitter heldGun{.shootFirstTime = 60,
                      .shootFrequence = 30,
                      .shootQuantity = 3,
                      .shootResumeTime = 420,
                      .shootWait = true,
                      .time = 30,
                      .bulletType = {.texture = "jt1"}};

TEST(GunTimer, FiresVolleysInBurstsWithRestsBetween)
{
    // The first volley comes two calls after shootFirstTime. Within a burst the gap is the
    // interval plus one, and between bursts it is shootResumeTime plus two. For heldGun that gives
    // 62, then 93 and 124, then 124 + 422 = 546.
    EXPECT_EQ(
        firingCalls({.shootFrequence = 12, .shootQuantity = 3, .shootResumeTime = 12, .time = 12},
                    100),
        (std::vector{2, 15, 28, 42, 55, 68, 82, 95}));
    EXPECT_EQ(firingCalls({.shootFrequence = 60, .time = 60}, 200), (std::vector{2, 63, 124, 185}));
    EXPECT_EQ(firingCalls(heldGun, 700), (std::vector{62, 93, 124, 546, 577, 608}));
}

TEST(Volley, LaysOutEachShape)
{
    using enum VolleyShape;
    struct Case {
        BulletQueue queue;
        std::vector<std::pair<Vec2, double>> shots; ///< Positions and second directions.
    };

    // The gun fires to the right, from (10, 20).
    const std::vector<Case> cases{
        {{line, 5, 2, 7}, {{{15, 20}, 90}, {{22, 20}, 90}}},
        {{row, 5, 2, 8}, {{{15, 16}, 90}, {{15, 24}, 90}}},
        {{row, 5, 1, 8}, {{{15, 20}, 90}}},
        {{fan, 0, 2, 4, 9, 180}, {{{10, 24}, 0}, {{10, 16}, 180}, {{10, 28}, 0}, {{10, 12}, 180}}},
        {{fan, 0, 1, 0.1, 0.1, 60}, {{{10.1, 20}, 90}}},
        {{fan, 0, 3, 4, 3, 60}, {}},
        {{ring, 0, 2, 0, 6}, {{{22, 20}, 90}, {{10, 20}, 270}}},
        {{ring, 0, 1, 0, 6, 0, 90}, {{{16, 26}, 0}}},
    };

    Random random;
    for (const auto& [queue, shots] : cases) {
        const Emitter gun{.angle = 90, .x = 10, .isDisperse = true, .bulletQueue = queue};
        const Volley volley(gun, {0, 20}, std::nullopt);
        ASSERT_EQ(volley.size(), std::ssize(shots));
        for (int i = 0; i < volley.size(); ++i) {
            const Shot shot = volley.shot(i, random);
            EXPECT_TRUE(isAt(shot.position, shots[i].first));
            // The shots leave along the gun's own angle; their ray is kept in nextAngle, to be
            // taken up later.
            EXPECT_EQ(shot.angle, 90);
            EXPECT_EQ(shot.nextAngle, shots[i].second);
        }
    }
}

TEST(Volley, OnlyALockingGunWithATargetAimsFromItsMuzzle)
{
    Random random;
    const auto angle = [&](bool isLock, std::optional<Vec2> target) {
        const Emitter gun{.angle = 180, .x = 50, .isLock = isLock};
        return Volley(gun, {0, 0}, target).shot(0, random).angle;
    };
    // The muzzle stands at (50, 0), so a target at (0, -50) lies down and to the left, at -135.
    // Measured from the carrier at (0, 0) it would be 180, the same as the unaimed gun.
    EXPECT_DOUBLE_EQ(angle(true, Vec2{0, -50}), -135);
    EXPECT_EQ(angle(true, std::nullopt), 180);
    EXPECT_EQ(angle(false, Vec2{0, -50}), 180);
}

class Shooting : public testing::Test, public Stage {
protected:
    // The frames of the bullet textures must be loaded before a bullet is made from them.
    Shooting() { game().display.addSpriteFramesWithFile(GAME_IMAGE::PLAYER_BULLET_FILE); }

    Bullet& shoot(BulletType type, Shot shot = {start}, const Payload& payload = {})
    {
        // `type` is a copy, so tests leave the texture out and their own definitions stay as they
        // are.
        type.texture = "jt1";
        Bullet& bullet =
            bullets->addChild(createBullet(std::make_shared<Ammo>(game(), type, payload)));
        bullet.launch(shot);
        return bullet;
    }

    static constexpr Vec2 start{320, 100};
};

TEST_F(Shooting, ABurstHoldsItsCarrierFromItsFirstVolleyToItsLast)
{
    Guns guns(game(), {{heldGun}}, {});
    for (int call = 1; call <= 700; ++call) {
        guns.fire(*bullets, start, {});
        // The hold starts with the call that fires the first volley of a burst and is already off
        // at the call that fires the last: on from 62 to 123, off at 124.
        ASSERT_EQ(guns.shootWait(), (call >= 62 && call < 124) || (call >= 546 && call < 608))
            << call;
    }
}

TEST_F(Shooting, EachScatteredBulletDrawsItsSkillThenItsRayThenItsDistance)
{
    const Emitter gun{.bulletType = {.texture = "jt1", .attack = 1},
                      .bulletQueue = {.shape = VolleyShape::scatter, .quantity = 12, .radius = 40}};
    const SkillRow skill{.kind = SkillKind::superBullet, .parameter1 = 0.5, .parameter2 = 2};
    Guns guns(game(), {{gun}}, {.attack = 10, .skill = skill, .bulletAttackFactor = 3});
    // A copy taken before firing yields the same numbers as the game will draw. The loop below
    // repeats the draws in the order skill, ray, distance for each bullet; another order in the
    // guns would shift all later values.
    Random draws = game().random;
    // With no first wait the timer fires at its second call, so two calls make one volley of 12.
    guns.fire(*bullets, start, {}, 7);
    guns.fire(*bullets, start, {}, 7);

    ASSERT_EQ(bullets->members().size(), 12U);
    for (const Bullet& bullet : bullets->members()) {
        // The payload's 10 times the factor 3 makes 30, and the skill's parameter2 doubles it to
        // 60.
        EXPECT_EQ(bullet.attack(), draws.chance(0.5) ? 60 : 30);
        const Vec2 ray = direction(draws.integer(0, 360));
        const double distance = draws.integer(0, 40);
        EXPECT_TRUE(isAt(bullet.position(), start + Vec2{0, 40} + ray * distance));
        EXPECT_EQ(bullet.tag(), 7);
    }
}

TEST_F(Shooting, ABulletWaitsThenGainsSpeedUpToItsRate)
{
    Bullet& bullet = shoot({.rate = 25.5, .initRate = 3, .acc = 0.75, .delay = 10});
    for (int frame = 0; frame < 10; ++frame)
        ASSERT_FALSE(bullet.run());
    // The speed grows before the step, so the first move is 3 + 0.75 = 3.75.
    EXPECT_TRUE(isAt(bullet.run().value(), start + Vec2{0, 3.75}));
    // After 29 moves the speed is 3 + 29 * 0.75 = 24.75; one more reaches the rate of 25.5, where
    // it stays.
    run(bullet, 28);
    EXPECT_EQ(bullet.velocity().y, 24.75);
    run(bullet, 5);
    EXPECT_EQ(bullet.velocity().y, 25.5);
}

TEST_F(Shooting, ARingBulletFacesItsRayBeforeItTurnsOntoIt)
{
    Bullet& bullet =
        shoot({.rate = 9, .acc = 1},
              {.position = start, .nextAngle = 90, .disperseDelay = 2, .disperseAngle = 90});
    run(bullet, 2);
    // It already faces right while its first two steps, 1 and 2, still go up. The turn does not
    // reset the speed, so the next steps are 3 and 4.
    EXPECT_EQ(bullet.rotation(), 90);
    EXPECT_TRUE(isAt(bullet.position(), start + Vec2{0, 1 + 2}));
    run(bullet, 2);
    EXPECT_TRUE(isAt(bullet.position(), start + Vec2{3 + 4, 1 + 2}));
}

TEST_F(Shooting, ARocketSlidesOutUprightThenClimbs)
{
    Bullet& rocket = shoot({.rate = 20, .acc = 1}, {start, 90, 90}, {.angle2up = true});
    // For ten frames the rocket gains speed sideways, along its shot angle. On the eleventh it
    // turns up and keeps that speed, now 11, and its picture has not tilted.
    run(rocket, 10);
    EXPECT_TRUE(isAt(rocket.velocity(), {10, 0}));
    rocket.run();
    EXPECT_TRUE(isAt(rocket.velocity(), {0, 11}));
    EXPECT_EQ(rocket.rotation(), 0);
}

TEST_F(Shooting, AWobbleSwingsOutAndBackIn72Frames)
{
    Bullet& bullet = shoot({.bulletTrace = BulletTrace{4, 2}});
    run(bullet, 2);
    // Each frame adds {4, 2} times a direction that turns by 5 degrees, starting at 0. Two frames
    // give the two terms here, and 72 close the full circle, whose steps add up to nothing.
    EXPECT_TRUE(isAt(bullet.position(), start + Vec2{0, 2} + Vec2{4, 2} * direction(5)));
    run(bullet, 70);
    EXPECT_TRUE(isAt(bullet.position(), start));
}

TEST_F(Shooting, AHomingBulletTurnsEvery21FramesFromTheAgeOf8)
{
    Bullet& bullet = shoot({.initRate = 1, .isSeek = true});
    std::vector<int> turns;
    for (int frame = 1; frame <= 75; ++frame) {
        const double before = bullet.rotation();
        // The target sits in a new direction at each frame, so whenever the bullet is allowed to
        // turn, its rotation changes and the frame is noted.
        bullet.setTarget(bullet.position() + direction(frame));
        if (bullet.rotation() != before)
            turns.push_back(frame);
        bullet.run();
    }
    // 8 + 21 = 29, then every 21 frames; the next turn, at 92, lies past the loop.
    EXPECT_EQ(turns, (std::vector{29, 50, 71}));
}

TEST_F(Shooting, AHitBurstsABulletUnlessItPiercesOrItsSkillSavesIt)
{
    Bullet& piercing = shoot({.hp = -2});
    EXPECT_FALSE(piercing.byHit());
    EXPECT_TRUE(piercing.isActive());

    Bullet& lucky =
        shoot({}, {start}, {.skill = SkillRow{.kind = SkillKind::killMoreEnemy, .parameter1 = 1}});
    EXPECT_TRUE(lucky.byHit());
    EXPECT_TRUE(lucky.isActive());

    // The handle turns empty when the bullet is destroyed, which a plain reference could not show.
    // The burst lasts 7 ticks and the 8th removes the bullet.
    const Handle<Bullet> plain = shoot({.initRate = 5});
    plain->byHit();
    EXPECT_FALSE(plain->run());
    wait(7);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->state(), B_STATE_BURN);
    wait(1);
    EXPECT_FALSE(plain);
}

TEST_F(Shooting, AFlightAnimationRunsOnWhetherTheBulletMovesOrFades)
{
    const auto ammo =
        std::make_shared<Ammo>(game(), BulletType{.texture = "arc1", .quantity = 3}, Payload{});
    Bullet& bullet = bullets->addChild(createBullet(ammo));
    bullet.launch({start});
    // Counts distinct pictures by the texture corner of the first quad drawn. In the first call
    // the bullet is never run, so the animation must advance by the game's ticks alone.
    const auto framesSeen = [&](int ticks, bool fading) {
        std::set<std::pair<float, float>> looks;
        for (int tick = 0; tick < ticks; ++tick) {
            if (fading)
                bullet.run();
            wait(1);
            DrawList list;
            game().director.draw(list);
            looks.emplace(list.quads().front()[0].u, list.quads().front()[0].v);
        }
        return looks.size();
    };

    EXPECT_EQ(framesSeen(18, false), 3U) << "held, as by a pause or a tip";
    bullet.invisible();
    // 12 ticks is the longest span that keeps the bullet, as the 13th run of a fade removes it.
    EXPECT_GT(framesSeen(12, true), 1U) << "fading";
}

TEST_F(Shooting, ABulletEndsOffTheScreenOrAtThe13thFrameOfItsFade)
{
    Bullet& leaving = shoot({.initRate = 10}, {{320, 955}});
    // The first step ends at 965, still inside the limit, and the second at 975, beyond it.
    leaving.run();
    EXPECT_TRUE(leaving.isActive());
    leaving.run();
    EXPECT_EQ(leaving.state(), B_STATE_INACTIVE);

    Bullet& fading = shoot({});
    fading.invisible();
    // A burst must not take over once the fade has begun; the state is checked after 12 of its
    // frames.
    fading.burn();
    run(fading, 12);
    EXPECT_EQ(fading.state(), B_STATE_INVISIBLE);
    fading.run();
    // Empty means that both bullets are gone: the one that left the screen and the one that faded.
    EXPECT_FALSE(bullets->hasChildren());
}

} // namespace
} // namespace orbilune
