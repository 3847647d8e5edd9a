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
#include <functional>
#include <ranges>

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

/// Sorties flown on the same screen, which can start from the same game in the hub.
using Squadron = std::vector<Sortie>;

/// At least `jobs` squadrons where there are sorties enough.
std::vector<Squadron> squadronsOf(std::span<const Trial> trials, int jobs)
{
    std::vector<Squadron> squadrons;
    for (Sortie& sortie : sortiesOf(trials)) {
        const engine::Size screen = CampaignGame::screenFor(trials[sortie.front()].level);
        const auto same = std::ranges::find_if(squadrons, [&](const Squadron& squadron) {
            return CampaignGame::screenFor(trials[squadron.front().front()].level) == screen;
        });
        if (same == squadrons.end())
            squadrons.push_back({std::move(sortie)});
        else
            same->push_back(std::move(sortie));
    }
    while (std::ssize(squadrons) < jobs) {
        const auto largest = std::ranges::max_element(squadrons, {}, &Squadron::size);
        if (largest == squadrons.end() || largest->size() < 2)
            break;
        const auto half = largest->begin() + std::ssize(*largest) / 2;
        Squadron split(std::make_move_iterator(half), std::make_move_iterator(largest->end()));
        largest->erase(half, largest->end());
        squadrons.push_back(std::move(split));
    }
    return squadrons;
}

/// Only the thread that forks goes on in the copy, so a picture that another thread was decoding
/// would never arrive there.
void expectNoOtherThread()
{
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                       std::filesystem::directory_iterator());
    if (threads != 1)
        throw std::runtime_error("a game cannot be copied while a background load runs");
}

/// Runs `work` in a copy of this process and waits for it; answers whether it went well. What
/// went wrong in the copy is known only there. Copies run one after another, so that they share
/// the game's folder without meeting there.
bool inCopy(std::string_view what, const std::function<bool()>& work)
{
    expectNoOtherThread();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no process for a trial");
    if (child == 0) {
        bool isDone = false;
        try {
            isDone = work() && !testing::Test::HasFailure();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", what, error.what());
        }
        _exit(isDone ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Takes the level of `sortie` into battle from the hub, and flies each of its seeds on from
/// there in a copy, which writes a line into `out`. Up to the pilot's first touch the seed plays
/// no part, so every seed meets the same battle.
bool flySortie(CampaignGame& player, std::span<const Trial> trials, const Sortie& sortie, int out)
{
    const Trial& first = trials[sortie.front()];
    player.turnTo(first.level);
    if (first.outfit == Outfit::matching)
        player.wearMatchingGear();
    player.startLevel(first.level);
    player.waitForScene("battle");
    const int scene = player.game().tables().dataLevel.getLevel(first.level).value().sceneID;
    const double gearPower = combatPower(player.profile());

    return std::ranges::all_of(sortie, [&](std::size_t trial) {
        return inCopy(fmt::format("level {} seed {}", first.level, trials[trial].seed), [&] {
            const FightResult fight = player.fightAsPerson(trials[trial].seed);
            const std::string line =
                fmt::format("{} {} {} {} {} {}\n", fight.won ? 1 : 0, fight.hp, fight.ticks,
                            player.enemyPower(), gearPower, scene);
            return write(out, line.data(), line.size()) == std::ssize(line);
        });
    });
}

/// A squadron under way in a child process, which writes a line for each of its trials into a
/// pipe.
struct Flight {
    const Squadron* squadron;
    pid_t child;
    int pipe;
    std::string answer;
};

Flight launch(std::span<const Trial> trials, const Squadron& squadron)
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("no pipe for a trial");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no process for a trial");
    if (child == 0) {
        close(ends[0]);
        bool isDone = false;
        try {
            CampaignGame player(trials[squadron.front().front()].level);
            // One fight at a time, so that a squadron keeps one processor busy.
            isDone = std::ranges::all_of(squadron, [&](const Sortie& sortie) {
                return !testing::Test::HasFailure() &&
                       inCopy(fmt::format("level {}", trials[sortie.front()].level),
                              [&] { return flySortie(player, trials, sortie, ends[1]); });
            });
        } catch (const std::exception& error) {
            fmt::print(stderr, "the hub: {}\n", error.what());
        }
        _exit(isDone ? 0 : 1);
    }
    close(ends[1]);
    return {&squadron, child, ends[0], {}};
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
    for (const std::size_t trial : std::views::join(*flight.squadron)) {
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
    const std::vector<Squadron> squadrons = squadronsOf(trials, jobs);
    std::vector<TrialResult> results(trials.size());
    std::vector<Flight> flying;
    auto next = squadrons.begin();
    while (next != squadrons.end() || !flying.empty()) {
        for (; next != squadrons.end() && std::ssize(flying) < jobs; ++next)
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
