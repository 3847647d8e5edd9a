/*
 * Checks how the figures of many fights are judged. Most tests make up levels with `level`, hand
 * them to `shortfallsOf` and compare the messages for a single target, so no battle is flown. The
 * last one flies real trials and compares them with the same fights in games of their own.
 */
#include "trials/Difficulty.h"

#include "trials/CampaignGame.h"

#include <gmock/gmock.h>

using namespace orbilune;
using namespace testing;

namespace orbilune {

// GoogleTest finds this by the argument's namespace, so it must stay in the one `FightResult`
// belongs to. Failed comparisons then show readable figures.
void PrintTo(const FightResult& fight, std::ostream* out)
{
    *out << (fight.won ? "won" : "lost") << " with " << fight.hp << " % hp after " << fight.ticks
         << " ticks";
}

} // namespace orbilune

namespace {

/// A level of scene 1, of which each fight in turn leaves `hp` (0 for a lost one).
LevelFigures level(int id, std::vector<double> hp, Outfit outfit = Outfit::matching)
{
    // Ids from 1000 up stand for activity levels here and get scene 0.
    LevelFigures figures{id, outfit, 1000, 1050, id < 1000 ? 1 : 0};
    for (const double left : hp)
        figures.fights.push_back({left > 0, left, 6000});
    return figures;
}

// Made-up figures may miss other targets as well; filtering by one keeps each test to its own
// rule.
std::vector<std::string> shortfallsIn(const std::vector<LevelFigures>& figures, Target target)
{
    std::vector<std::string> found;
    for (const Shortfall& shortfall : shortfallsOf(figures)) {
        if (shortfall.target == target)
            found.push_back(shortfall.what);
    }
    return found;
}

TEST(Difficulty, MediansCountLostFightsAsNothing)
{
    // Sorted, these are 0, 0, 40, 60, 80 and 100, so the median is 50. Without the two lost fights
    // it would be 70.
    const LevelFigures figures = level(5, {0, 80, 60, 0, 100, 40});
    EXPECT_EQ(figures.wins(), 4);
    EXPECT_EQ(figures.medianHp(), 50);
    EXPECT_EQ(figures.medianStars(), 2);
}

TEST(Difficulty, TheFirstLevelsAskForThreeStarsAndEveryLevelForEightWinsInTen)
{
    // The figures lie on either side of the limits: 70 % hp still earns three stars and 69.9 %
    // doesn't; eight wins of ten are enough and seven are not.
    const std::vector<LevelFigures> figures{level(1, {100, 70, 100}, Outfit::starting),
                                            level(2, {100, 69.9, 100}, Outfit::starting),
                                            level(5, {50, 50, 50, 50, 50, 50, 50, 50, 0, 0}),
                                            level(6, {40, 40, 40, 40, 40, 40, 40, 0, 0, 0})};
    EXPECT_THAT(
        shortfallsIn(figures, Target::firstLevelsPerfect),
        ElementsAre("level 2 with the starting gear is not won with three stars every time"));
    EXPECT_THAT(shortfallsIn(figures, Target::mostlyWon),
                ElementsAre("level 6 is won 7 times of 10"));
}

TEST(Difficulty, AScenesLevelsGrowHarderUpToItsBossAndAgainAfterIt)
{
    // Level 4 is scene 1's boss level; 5 and 6 may be easier than 3, but not than 4.
    const std::vector<LevelFigures> inOrder{level(2, {95}), level(3, {90}), level(4, {40}),
                                            level(5, {80}), level(6, {70})};
    EXPECT_THAT(shortfallsIn(inOrder, Target::hardening), IsEmpty());

    // Level 3 leaves more hp than level 2, and level 5 less than the boss level's 40. Level 6
    // fails twice: it leaves more than level 5, and no fight in it costs any hp.
    const std::vector<LevelFigures> astray{level(2, {95}), level(3, {96}), level(4, {40}),
                                           level(5, {30}), level(6, {100, 100})};
    EXPECT_THAT(shortfallsIn(astray, Target::hardening),
                UnorderedElementsAre("level 3 leaves 96 % hp, no less than 2 before it",
                                     "level 6 leaves 100 % hp, no less than 5 before it",
                                     "level 5 is as hard as its scene's boss level 4",
                                     "level 6 is won untouched every time"));
}

TEST(Difficulty, EachActivitysDifficultiesLieInOrder)
{
    // The ids form two activities of three levels. Level 1004 may leave more than 1003, as it
    // opens the second, but 1005 may not leave more than 1004.
    const std::vector<LevelFigures> figures{level(1001, {90}), level(1002, {80}),
                                            level(1003, {70}), level(1004, {90}),
                                            level(1005, {95}), level(1006, {70})};
    EXPECT_THAT(shortfallsIn(figures, Target::activitiesInOrder),
                ElementsAre("level 1005 leaves 95 % hp, no less than 1004 before it"));
}

TEST(Trials, FlyAsInAGameOfTheirOwn)
{
    // Levels 6 and 7 share a screen, and so a game in the hub; two seeds share level 6's battle.
    const std::vector<Trial> trials{
        {6, Outfit::matching, 1}, {6, Outfit::matching, 2}, {7, Outfit::matching, 3}};
    const std::vector<TrialResult> results = flyAll(trials, 1);
    for (std::size_t i = 0; i < trials.size(); ++i) {
        // A new game for every trial: if `flyAll` let one flight affect the next, its result would
        // differ from this one. Results are matched to trials by index.
        CampaignGame player(trials[i].level);
        player.wearMatchingGear();
        player.startLevel(trials[i].level);
        EXPECT_EQ(results[i].fight, player.fightAsPerson(trials[i].seed))
            << "level " << trials[i].level << " seed " << trials[i].seed;
    }
}

} // namespace
