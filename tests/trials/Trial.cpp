#include "trials/Trial.h"

#include "data/DataTables.h"
#include "rules/CombatPower.h"
#include "trials/CampaignGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace orbilune {

namespace {

/// The trials of one level in one outfit, which differ only in their seeds.
using Sortie = std::vector<std::size_t>;

std::vector<Sortie> sortiesOf(std::span<const Trial> trials)
{
    std::vector<Sortie> sorties;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const auto same = std::ranges::find_if(sorties, [&](const Sortie& sortie) {
            const Trial& first = trials[sortie.front()];
            return first.level == trials[i].level && first.outfit == trials[i].outfit;
        });
        if (same == sorties.end())
            sorties.push_back({i});
        else
            same->push_back(i);
    }
    return sorties;
}

/// A level's battle on the screen, in the gear of the trial, before the pilot's first touch. Up
/// to then the seed plays no part, so every seed may fly on from the same one.
struct ReadyBattle {
    explicit ReadyBattle(const Trial& trial) : player(trial.level)
    {
        if (trial.outfit == Outfit::matching)
            player.wearMatchingGear();
        player.startLevel(trial.level);
        player.waitForScene("battle");
        figures = {{},
                   player.enemyPower(),
                   combatPower(player.profile()),
                   player.game().tables().dataLevel.getLevel(trial.level).value().sceneID};
    }

    CampaignGame player;
    TrialResult figures; ///< All but the fight.
};

/// Only the thread that forks goes on in the copy, so a picture that another thread was decoding
/// would never arrive there.
void expectNoOtherThread()
{
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                       std::filesystem::directory_iterator());
    if (threads != 1)
        throw std::runtime_error("a battle cannot be copied while a background load runs");
}

/// Flies the seed of `trial` in a copy of this process, which writes a line into `out`; answers
/// whether it did. What went wrong in the copy is known only there.
bool flyInCopy(ReadyBattle& battle, const Trial& trial, int out)
{
    expectNoOtherThread();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no process for a trial");
    if (child == 0) {
        int status = 1;
        try {
            const FightResult fight = battle.player.fightAsPerson(trial.seed);
            const TrialResult& result = battle.figures;
            const std::string line =
                fmt::format("{} {} {} {} {} {}\n", fight.won ? 1 : 0, fight.hp, fight.ticks,
                            result.enemyPower, result.gearPower, result.scene);
            if (!testing::Test::HasFailure())
                status = write(out, line.data(), line.size()) == std::ssize(line) ? 0 : 1;
        } catch (const std::exception& error) {
            fmt::print(stderr, "level {} seed {}: {}\n", trial.level, trial.seed, error.what());
        }
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// A sortie under way in a child process, which writes a line for each of its trials into a pipe.
struct Flight {
    const Sortie* sortie;
    pid_t child;
    int pipe;
    std::string answer;
};

Flight launch(std::span<const Trial> trials, const Sortie& sortie)
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("no pipe for a trial");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no process for a trial");
    if (child == 0) {
        close(ends[0]);
        int status = 1;
        try {
            ReadyBattle battle(trials[sortie.front()]);
            // One seed at a time, so that a sortie keeps one processor busy.
            const bool allFlown = std::ranges::all_of(sortie, [&](std::size_t trial) {
                return !testing::Test::HasFailure() && flyInCopy(battle, trials[trial], ends[1]);
            });
            status = allFlown ? 0 : 1;
        } catch (const std::exception& error) {
            const Trial& first = trials[sortie.front()];
            fmt::print(stderr, "level {}: {}\n", first.level, error.what());
        }
        _exit(status);
    }
    close(ends[1]);
    return {&sortie, child, ends[0], {}};
}

/// Reads what has come; answers whether the child has said all it will.
bool hasFinished(Flight& flight)
{
    std::array<char, 256> buffer{};
    const ssize_t got = read(flight.pipe, buffer.data(), buffer.size());
    if (got > 0)
        flight.answer.append(buffer.data(), static_cast<std::size_t>(got));
    return got <= 0;
}

void collect(Flight& flight, std::span<TrialResult> results)
{
    close(flight.pipe);
    int status = 0;
    waitpid(flight.child, &status, 0);

    std::size_t read = 0;
    for (const std::size_t trial : *flight.sortie) {
        TrialResult& result = results[trial];
        int won = 0;
        int length = 0;
        if (std::sscanf(flight.answer.c_str() + read, "%d %lf %d %d %lf %d\n%n", &won,
                        &result.fight.hp, &result.fight.ticks, &result.enemyPower,
                        &result.gearPower, &result.scene, &length) != 6 ||
            length == 0)
            throw std::runtime_error(fmt::format("trial {} gave no answer", trial));
        result.fight.won = won == 1;
        read += static_cast<std::size_t>(length);
    }
}

} // namespace

std::vector<TrialResult> flyAll(std::span<const Trial> trials, int jobs)
{
    const std::vector<Sortie> sorties = sortiesOf(trials);
    std::vector<TrialResult> results(trials.size());
    std::vector<Flight> flying;
    auto next = sorties.begin();
    while (next != sorties.end() || !flying.empty()) {
        for (; next != sorties.end() && std::ssize(flying) < jobs; ++next)
            flying.push_back(launch(trials, *next));

        std::vector<pollfd> pipes;
        for (const Flight& flight : flying)
            pipes.push_back({flight.pipe, POLLIN, 0});
        if (poll(pipes.data(), pipes.size(), -1) < 0)
            throw std::runtime_error("cannot wait for the trials");
        for (std::size_t i = pipes.size(); i-- > 0;) {
            if (pipes[i].revents != 0 && hasFinished(flying[i])) {
                collect(flying[i], results);
                flying.erase(flying.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    return results;
}

} // namespace orbilune
