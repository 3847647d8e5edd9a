// Every level, flown by the autopilot with what a player would have by then, and nothing from
// stock.

#include "app/layers/battle/MainLayer.h"
#include "data/DataTables.h"
#include "rules/CombatPower.h"
#include "trials/CampaignGame.h"

#include <fmt/format.h>

using namespace engine;
using namespace orbilune;
using namespace testing;

namespace {

// Limits in seconds of game time, worked out from ticks, so the speed of the machine running the
// test doesn't matter.
constexpr double shortestLevel = 60;
constexpr double longestLevel = 240;

// GoogleTest allows only letters, digits and underscores in these names, which a plain number
// satisfies.
std::string levelName(const TestParamInfo<int>& level)
{
    return std::to_string(level.param);
}

class EveryLevel : public TestWithParam<int> {};

TEST_P(EveryLevel, IsWonWithMatchingGear)
{
    CampaignGame player(GetParam());
    player.wearMatchingGear();
    // Read before the level starts, to be compared after the fight. Both must be above zero, or an
    // unchanged stock would prove nothing.
    const std::pair stock{player.profile().getBoomNum(), player.profile().getProtectNum()};
    ASSERT_GT(stock.first, 0);
    ASSERT_GT(stock.second, 0);
    player.startLevel(GetParam());
    const FightResult result = player.fight();

    // The factor 1.0 makes this a floating-point division, so parts of a second are not cut off.
    const double seconds = 1.0 * result.ticks / ticksPerSecond;
    // Printed ahead of the check that ends the test on a loss, so a lost level shows its figures
    // too.
    fmt::print("level {:4}  power {:5}  gear {:5.0f}  seconds {:3.0f}  hp {:3.0f} %\n", GetParam(),
               player.enemyPower(), combatPower(player.profile()), seconds, result.hp);
    ASSERT_TRUE(result.won);
    // The stock is there to be used, and the autopilot leaves it alone.
    EXPECT_EQ(std::pair(player.profile().getBoomNum(), player.profile().getProtectNum()), stock);
    EXPECT_GE(seconds, shortestLevel);
    EXPECT_LE(seconds, longestLevel);
}

INSTANTIATE_TEST_SUITE_P(Map, EveryLevel, Range(1, mapLevelCount + 1), levelName);
INSTANTIATE_TEST_SUITE_P(Activity, EveryLevel,
                         Range(firstActivityLevel, firstActivityLevel + activityLevelCount),
                         levelName);

class BossLevel : public TestWithParam<int> {};

TEST_P(BossLevel, IsLostByAFighterThatNeverMoves)
{
    CampaignGame player(GetParam());
    player.wearMatchingGear();
    player.startLevel(GetParam());
    // The battle can be asked for only once its scene is up.
    player.waitForScene("battle");

    const MainLayer& battle = player.battle();
    // More than a question: it also closes the gift pack whenever that pauses the field. Otherwise
    // the battle would stand still and the wait would never see its end. A win ends the wait too,
    // so that it fails at the hp check instead of running into the time limit.
    const auto isOver = [&] {
        // Low hp brings up the gift pack, which holds the battle.
        if (battle.field().isPaused)
            player.press("closeGift");
        return battle.field().fighter.hp() <= 0 || battle.verdict() == Ending::Verdict::won;
    };
    player.waitUntil("the end of the battle", isOver, Seconds{2 * longestLevel});
    EXPECT_EQ(battle.field().fighter.hp(), 0);
}

INSTANTIATE_TEST_SUITE_P(Map, BossLevel, ValuesIn(bossLevels), levelName);

// No gear is put on before the start, unlike in the tests above, so this shows that upgrades are
// needed by level 21.
TEST(StartingGear, LosesLevel21)
{
    CampaignGame player(21);
    player.startLevel(21);
    EXPECT_FALSE(player.fight().won);
}

} // namespace
