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

namespace orbilune {

namespace {

/// A trial under way in a child process, which writes its answer into a pipe.
struct Flight {
    std::size_t trial;
    pid_t child;
    int pipe;
    std::string answer;
};

Flight launch(const Trial& trial, std::size_t index)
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
            const TrialResult result = fly(trial);
            // What went wrong in here is known only here.
            if (testing::Test::HasFailure())
                _exit(status);
            const std::string line =
                fmt::format("{} {} {} {} {} {}\n", result.fight.won ? 1 : 0, result.fight.hp,
                            result.fight.ticks, result.enemyPower, result.gearPower, result.scene);
            status = write(ends[1], line.data(), line.size()) == std::ssize(line) ? 0 : 1;
        } catch (const std::exception& error) {
            fmt::print(stderr, "level {} seed {}: {}\n", trial.level, trial.seed, error.what());
        }
        _exit(status);
    }
    close(ends[1]);
    return {index, child, ends[0], {}};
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

TrialResult resultOf(const Flight& flight)
{
    close(flight.pipe);
    int status = 0;
    waitpid(flight.child, &status, 0);

    TrialResult result;
    int won = 0;
    if (std::sscanf(flight.answer.c_str(), "%d %lf %d %d %lf %d", &won, &result.fight.hp,
                    &result.fight.ticks, &result.enemyPower, &result.gearPower, &result.scene) != 6)
        throw std::runtime_error(fmt::format("trial {} gave no answer", flight.trial));
    result.fight.won = won == 1;
    return result;
}

} // namespace

TrialResult fly(const Trial& trial)
{
    CampaignGame player(trial.level);
    if (trial.outfit == Outfit::matching)
        player.wearMatchingGear();
    player.startLevel(trial.level);
    const FightResult fight = player.fightAsPerson(trial.seed);
    const int scene = player.game().tables().dataLevel.getLevel(trial.level).value().sceneID;
    return {fight, player.enemyPower(), combatPower(player.profile()), scene};
}

std::vector<TrialResult> flyAll(std::span<const Trial> trials, int jobs)
{
    std::vector<TrialResult> results(trials.size());
    std::vector<Flight> flying;
    std::size_t next = 0;
    while (next < trials.size() || !flying.empty()) {
        for (; next < trials.size() && std::ssize(flying) < jobs; ++next)
            flying.push_back(launch(trials[next], next));

        std::vector<pollfd> pipes;
        for (const Flight& flight : flying)
            pipes.push_back({flight.pipe, POLLIN, 0});
        if (poll(pipes.data(), pipes.size(), -1) < 0)
            throw std::runtime_error("cannot wait for the trials");
        for (std::size_t i = pipes.size(); i-- > 0;) {
            if (pipes[i].revents != 0 && hasFinished(flying[i])) {
                results[flying[i].trial] = resultOf(flying[i]);
                flying.erase(flying.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    return results;
}

} // namespace orbilune
