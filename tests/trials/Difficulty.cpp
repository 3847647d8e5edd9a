/*
 * Turns the results of many fights into figures for each level and checks them against the
 * campaign's targets. trialsOf() lays out what to fly, figuresOf() gathers the results by level
 * and outfit, and shortfallsOf() and tableOf() read those figures. Results are matched to trials
 * by position alone, so both must keep the same order.
 */
#include "trials/Difficulty.h"

#include "data/ItemIds.h"
#include "rules/BattleAwards.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace orbilune {

namespace {

constexpr int levelsWithStartingGear = 3;
constexpr double winsAsked = 0.8;
constexpr int levelsPerActivity = 3;

// Works on a copy, which it sorts. An even count takes the mean of the middle two: 0, 40, 60 and
// 90 give 50.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A lost fight counts as 0 whatever hp was recorded, so losses pull the median down.
double hpLeft(const FightResult& fight)
{
    return fight.won ? fight.hp : 0;
}

std::string nameOf(const LevelFigures& figures)
{
    return fmt::format("level {}{}", figures.level,
                       figures.outfit == Outfit::starting ? " with the starting gear" : "");
}

/// Each level must be harder than the one before it.
void expectFalling(std::span<const LevelFigures* const> run, Target target,
                   std::vector<Shortfall>& unmet)
{
    // Neighbours are compared, so the run must be sorted by level, and a tie counts as a miss: of
    // 80, 60, 60 the last is reported. A run of one level or none passes.
    for (std::size_t i = 1; i < run.size(); ++i) {
        if (run[i]->medianHp() >= run[i - 1]->medianHp())
            unmet.push_back(
                {target, fmt::format("{} leaves {:.0f} % hp, no less than {} before it",
                                     nameOf(*run[i]), run[i]->medianHp(), run[i - 1]->level)});
    }
}

void expectSceneInOrder(std::span<const LevelFigures* const> scene, std::vector<Shortfall>& unmet)
{
    const auto boss = std::ranges::find_if(scene, [](const LevelFigures* figures) {
        return levelKind(figures->level) == LevelKind::boss;
    });
    // The scene is cut behind its boss, so the hp may rise there: 90, 70, 40 for the boss, then
    // 85, 60 passes. Without a boss the first run is the whole scene and the second is empty.
    const auto afterBoss = boss == scene.end() ? boss : boss + 1;
    expectFalling({scene.begin(), afterBoss}, Target::hardening, unmet);
    expectFalling({afterBoss, scene.end()}, Target::hardening, unmet);
    if (boss == scene.end())
        return;
    // The runs above never hold the boss against the levels after it; this does.
    for (const LevelFigures* other : scene) {
        if (other != *boss && other->medianHp() <= (*boss)->medianHp())
            unmet.push_back(
                {Target::hardening, fmt::format("{} is as hard as its scene's boss level {}",
                                                nameOf(*other), (*boss)->level)});
    }
}

} // namespace

int LevelFigures::wins() const
{
    return static_cast<int>(std::ranges::count(fights, true, &FightResult::won));
}

double LevelFigures::medianHp() const
{
    std::vector<double> hp;
    std::ranges::transform(fights, std::back_inserter(hp), hpLeft);
    return median(hp);
}

double LevelFigures::medianStars() const
{
    std::vector<double> stars;
    std::ranges::transform(fights, std::back_inserter(stars), [](const FightResult& fight) {
        return fight.won ? starsWon(fight.hp) : 0.0;
    });
    // A median can fall between two ratings: 2 and 3 stars give 2.5.
    return median(stars);
}

std::vector<Trial> trialsOf(std::span<const int> levels, std::span<const std::uint64_t> seeds)
{
    std::vector<Trial> trials;
    for (const int level : levels) {
        // No gear is as weak as the first levels ask, so the starting gear is also the matching.
        const Outfit outfit = level <= levelsWithStartingGear ? Outfit::starting : Outfit::matching;
        for (const std::uint64_t seed : seeds)
            trials.push_back({level, outfit, seed});
    }
    return trials;
}

std::vector<LevelFigures> figuresOf(std::span<const Trial> trials,
                                    std::span<const TrialResult> results)
{
    std::vector<LevelFigures> figures;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        // Groups are found by search and added at the end, which keeps the order of the trials.
        // The first trial of a group sets its powers and scene.
        const auto known = std::ranges::find_if(figures, [&](const LevelFigures& level) {
            return level.level == trials[i].level && level.outfit == trials[i].outfit;
        });
        // The reference holds only until the next emplace_back(), so it is taken anew for each
        // trial.
        LevelFigures& level = known != figures.end()
                                  ? *known
                                  : figures.emplace_back(LevelFigures{
                                        trials[i].level, trials[i].outfit, results[i].enemyPower,
                                        results[i].gearPower, results[i].scene});
        level.fights.push_back(results[i].fight);
    }
    return figures;
}

std::vector<Shortfall> shortfallsOf(std::span<const LevelFigures> figures)
{
    std::vector<Shortfall> unmet;
    // The lists point into `figures`, and the maps' sorted keys fix the order of the report.
    std::map<int, std::vector<const LevelFigures*>> scenes;
    std::map<int, std::vector<const LevelFigures*>> activities;
    for (const LevelFigures& level : figures) {
        const std::size_t fights = level.fights.size();
        const bool isPerfect = std::ranges::all_of(level.fights, [](const FightResult& fight) {
            return fight.won && starsWon(fight.hp) == 3;
        });
        if (level.outfit == Outfit::starting && !isPerfect)
            unmet.push_back({Target::firstLevelsPerfect,
                             nameOf(level) + " is not won with three stars every time"});

        // The limit is not rounded down: 5 fights need 4 wins, 7 need 6.
        if (level.wins() < winsAsked * static_cast<double>(fights))
            unmet.push_back({Target::mostlyWon, fmt::format("{} is won {} times of {}",
                                                            nameOf(level), level.wins(), fights)});
        const bool isAlwaysUntouched = std::ranges::all_of(
            level.fights, [](const FightResult& fight) { return fight.won && fight.hp >= 100; });
        // The first levels are left out, since they are asked to be won perfectly.
        if (level.level > levelsWithStartingGear && isAlwaysUntouched)
            unmet.push_back({Target::hardening, nameOf(level) + " is won untouched every time"});

        // Whole-number division puts the first three activity levels in group 0 and the next three
        // in group 1.
        if (level.level >= firstActivityLevel)
            activities[(level.level - firstActivityLevel) / levelsPerActivity].push_back(&level);
        else
            scenes[level.scene].push_back(&level);
    }
    for (auto& [scene, run] : scenes) {
        // The figures come in the order of the trials, which need not be that of the levels, and
        // the checks compare neighbours.
        std::ranges::sort(run, {}, &LevelFigures::level);
        expectSceneInOrder(run, unmet);
    }
    for (auto& [activity, run] : activities) {
        std::ranges::sort(run, {}, &LevelFigures::level);
        // No level is excepted here as a scene's boss is, so the hp must fall through all the
        // difficulties.
        expectFalling(run, Target::activitiesInOrder, unmet);
    }
    return unmet;
}

std::string tableOf(std::span<const LevelFigures> figures)
{
    std::string table = "| level | enemy power | gear | wins | median hp left | median stars |\n"
                        "|---:|---:|---:|---:|---:|---:|\n";
    for (const LevelFigures& level : figures) {
        table += fmt::format("| {} | {} | {:.0f}{} | {} of {} | {:.0f} % | {:g} |\n", level.level,
                             level.enemyPower, level.gearPower,
                             level.outfit == Outfit::starting ? " (starting)" : "", level.wins(),
                             level.fights.size(), level.medianHp(), level.medianStars());
    }
    return table;
}

} // namespace orbilune
