/*
 * Checks the rules of the campaign map: which level comes next, when it opens, why a start is
 * refused and which drops a briefing names. Most tests are tables of cases in which neighbouring
 * rows differ in little, so that a failing row points to one rule.
 */
#include "profile/ProfileTest.h"
#include "rules/Campaign.h"
#include "rules/DropOrder.h"
#include "rules/StartChecks.h"

#include <gmock/gmock.h>

namespace orbilune {
namespace {

using testing::ElementsAre;
using CampaignRules = ProfileTest;

TEST_F(CampaignRules, ALevelThatWasOnlyStartedIsStillTheNextOne)
{
    struct Case {
        std::vector<LevelRecord> levels;
        int stars;
        std::optional<int> next;
    };
    // A record without stars does not count as passed. In the last row every level has one star,
    // 51 in all, and no level is next.
    for (const auto& [levels, stars, next] : {
             Case{{}, 0, 1},
             Case{{{.star = 0}}, 0, 1},
             Case{{{.star = 2}, {.star = 0}}, 2, 2},
             Case{{{.star = 2}, {.star = 3}}, 5, 3},
             Case{std::vector(mapLevelCount, LevelRecord{.star = 1}), 51, std::nullopt},
         }) {
        const CampaignProgress progress = campaignProgress(levels);
        EXPECT_EQ(progress.stars, stars);
        EXPECT_EQ(progress.nextLevel(), next) << "with " << levels.size() << " records";
    }
}

TEST_F(CampaignRules, TheNextLevelOpensWithItsLastStarAndTheFirstNeedsNone)
{
    using enum NextLevelState;
    const CampaignProgress progress{.passed = 7, .stars = 10};
    EXPECT_EQ(nextLevelState(progress, 10, false), open);
    EXPECT_EQ(nextLevelState(progress, 10, true), unlocking);
    EXPECT_EQ(nextLevelState(progress, 11, false), locked);
    EXPECT_EQ(nextLevelState(progress, 11, true), awaitingStars);
    // No level is passed here, so the first one is open although 5 stars are asked for and there
    // are none.
    EXPECT_EQ(nextLevelState({}, 5, true), open);
}

TEST_F(CampaignRules, LevelsAndActivitiesRefuseInTheirOwnOrders)
{
    using enum StartRefusal;
    const LevelInfoRow level{.engine = 5, .enemyPower = 3000, .timeLimit = 4};
    const ActivityLevelRow activity{.engine = 5, .enemyPower = 3000};

    struct Case {
        Readiness player;
        int winsToday;
        std::optional<StartRefusal> ofLevel;
        std::optional<StartRefusal> ofActivity;
    };
    // A level checks energy, attempts, power and then the depot; an activity checks the depot
    // before power and ignores the wins. The second and third rows show the difference. The fourth
    // value of `Readiness` waives low power but not a full depot. A power of 2999.75 is still
    // short of 3000, while 3000 itself is enough.
    for (const auto& [player, winsToday, ofLevel, ofActivity] : {
             Case{{4, 2999.75, true}, 4, energyShort, energyShort},
             Case{{5, 2999.75, true}, 4, noAttemptsLeft, depotFull},
             Case{{5, 2999.75, true}, 3, lowPower, depotFull},
             Case{{5, 2999.75, false}, 3, lowPower, lowPower},
             Case{{5, 2999.75, true, true}, 3, depotFull, depotFull},
             Case{{5, 2999.75, false, true}, 3, {}, {}},
             Case{{5, 3000, false}, 3, {}, {}},
             Case{{5, 3000, false}, 5, noAttemptsLeft, {}},
         }) {
        EXPECT_EQ(checkLevelStart(player, level, winsToday), ofLevel);
        EXPECT_EQ(checkActivityStart(player, activity), ofActivity);
    }
}

TEST_F(CampaignRules, ABriefingAnnouncesTheFirstFourDifferentDropsByQuality)
{
    const auto announced = [&](std::initializer_list<int> itemCodes) {
        LevelInfoRow level;
        for (const int code : itemCodes)
            level.prop.push_back({code});
        return announcedDrops(level, start().tables().dataProp);
    };
    EXPECT_THAT(announced({16, 21, 17}), ElementsAre(17, 21, 16));
    // The first four different codes are 16, 18, 17 and 39, so 20 is left out. Only then are they
    // put in order of quality.
    EXPECT_THAT(announced({16, 16, 18, 17, 18, 39, 20}), ElementsAre(39, 18, 17, 16));
    EXPECT_THAT(announced({}), ElementsAre());
}

} // namespace
} // namespace orbilune
