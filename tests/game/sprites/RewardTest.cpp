/*
 * Tests how pick-ups move: stars rise and fall, a power-up bounces about the screen, and a star
 * flies to a fighter that comes near. Each test calls `run` by hand, one frame at a time, and sets
 * the target itself.
 */
#include "app/sprites/Reward.h"

#include "game/sprites/Stage.h"

namespace orbilune {
namespace {

using namespace engine;
using enum RewardKind;

TEST(Reward, AStarRisesThenFallsEverFasterOffTheScreen)
{
    Stage stage;
    Reward& star = stage.put(createReward(stage.game(), {100, 500}, R_STAR2));
    run(star, 31);
    EXPECT_TRUE(isAt(star.position(), {100, 530}));

    // A frame with `isRun` off must neither move the star nor speed up its fall.
    star.isRun = false;
    star.run();
    star.isRun = true;
    run(star, 2);
    EXPECT_TRUE(isAt(star.position(), {100, 530 - 8.15 - 8.3}));
    run(star, 60);
    EXPECT_EQ(star.state(), R_STATE_INACTIVE);
}

TEST(Reward, APowerUpBouncesOffACornerAndNeverLeaves)
{
    Stage stage;
    Reward& shield = stage.put(createReward(stage.game(), {0, 0}, R_PROTECT));
    shield.setTarget(std::nullopt);
    const Vec2 velocity = shield.velocity();
    // Put in the corner it is heading for, so that one frame turns both parts of its velocity.
    shield.setPosition({velocity.x > 0 ? 640 : 0, 1});
    shield.run();
    EXPECT_TRUE(isAt(shield.velocity(), -velocity));

    run(shield, 2000);
    EXPECT_TRUE(stage.scene().bounds().contains(shield.position()));
}

TEST(Reward, FliesToAFighterWithin150UnitsUntilThatIsGone)
{
    Stage stage;
    Reward& star = stage.put(createReward(stage.game(), {100, 500}, R_STAR1));
    star.setTarget(Vec2{250, 500});
    EXPECT_EQ(star.state(), R_STATE_WAIT);

    // At 149 units the star is caught, and it keeps following when the target jumps to 400: two
    // frames of 15 units each.
    for (const double x : {249, 400}) {
        star.setTarget(Vec2{x, 500});
        star.run();
    }
    EXPECT_TRUE(isAt(star.position(), {130, 500}));

    star.setTarget(std::nullopt);
    star.run();
    EXPECT_TRUE(isAt(star.position(), {130, 500 - 10.15}));
}

} // namespace
} // namespace orbilune
