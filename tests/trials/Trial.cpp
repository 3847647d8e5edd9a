#include "trials/Trial.h"

#include "data/DataTables.h"
#include "rules/CombatPower.h"
#include "trials/CampaignGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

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

/// Only the thread that forks goes on in the copy, so a picture that another thread was decoding
/// would never arrive there.
void expectNoOtherThread()
{
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                       std::filesystem::directory_iterator());
    if (threads != 1)
        throw std::runtime_error("a game cannot be copied while a background load runs");
}

/// Runs `work` here and answers whether it went well, saying what went wrong: for the last work
/// of a copy, which ends with it, so that no further copy is made and torn down for it.
bool inPlace(std::string_view what, const std::function<bool()>& work)
{
    try {
        return work() && !testing::Test::HasFailure();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", what, error.what());
    }
    return false;
}

/// Runs `work` in a copy of this process, as `inPlace` does there, and waits for it; answers
/// whether it went well. What went wrong in the copy is known only there. Copies run one after
/// another, so that they share the game's folder without meeting there.
bool inCopy(std::string_view what, const std::function<bool()>& work)
{
    expectNoOtherThread();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no process for a trial");
    if (child == 0)
        _exit(inPlace(what, work) ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// What a pilot, a process that flies trials one after another, tells the process of the trials:
/// that it wants a trial, or how one went. Each is one message on their link, which the pilot
/// answers with a `Given` where it asked for one.
struct Report {
    enum class Kind : std::int32_t {
        anyTrial,   ///< It has no battle ready and takes a trial of any sortie.
        sameSortie, ///< It has the battle of a sortie ready and takes only a trial of that one.
        flown,
    };
    Kind kind = Kind::anyTrial;
    std::int32_t trial = -1;
    TrialResult result;
};

/// A trial handed to a pilot: its number, or -1 for none, and whether it is the last of its
/// sortie that the pilot is given.
struct Given {
    std::int32_t trial = -1;
    std::int32_t isLast = 0;
};

/// A trial handed to a pilot, with `isLast` set where no more of its sortie follow it there.
struct Handed {
    std::size_t trial;
    bool isLast;
};

void send(int link, const Report& report)
{
    if (write(link, &report, sizeof report) != sizeof report)
        throw std::runtime_error("the trials are no longer waiting");
}

std::optional<Handed> ask(int link, Report::Kind wish)
{
    send(link, {.kind = wish});
    Given given;
    if (read(link, &given, sizeof given) != sizeof given)
        throw std::runtime_error("the trials are no longer waiting");
    if (given.trial < 0)
        return std::nullopt;
    return Handed{static_cast<std::size_t>(given.trial), given.isLast != 0};
}

/// Takes the level of trial `first` into battle from the hub, and flies it, and every further
/// trial of its sortie that it is given, on from there in a copy each; the last one it flies in
/// this process, which ends after it. Up to the pilot's first touch the seed plays no part, so
/// every seed meets the same battle.
bool flySortie(CampaignGame& player, std::span<const Trial> trials, Handed first, int link)
{
    const Trial& sortie = trials[first.trial];
    player.turnTo(sortie.level);
    if (sortie.outfit == Outfit::matching)
        player.wearMatchingGear();
    player.startLevel(sortie.level);
    player.waitForScene("battle");
    const int scene = player.game().tables().dataLevel.getLevel(sortie.level).value().sceneID;
    const double gearPower = combatPower(player.profile());

    for (std::optional<Handed> trial = first; trial; trial = ask(link, Report::Kind::sameSortie)) {
        const std::uint64_t seed = trials[trial->trial].seed;
        const auto flight = [&] {
            const FightResult fight = player.fightAsPerson(seed);
            send(link, {Report::Kind::flown,
                        static_cast<std::int32_t>(trial->trial),
                        {fight, player.enemyPower(), gearPower, scene}});
            return true;
        };
        const std::string what = fmt::format("level {} seed {}", sortie.level, seed);
        if (trial->isLast)
            return inPlace(what, flight);
        if (!inCopy(what, flight))
            return false;
    }
    return true;
}

/// Flies what it is given, a sortie at a time, each in a copy of a game in the hub on the screen
/// that the sortie is flown on. Answers whether it all went well.
bool fly(std::span<const Trial> trials, int link)
{
    std::optional<CampaignGame> player;
    std::optional<engine::Size> screen;
    while (const std::optional<Handed> trial = ask(link, Report::Kind::anyTrial)) {
        const int level = trials[trial->trial].level;
        if (screen != CampaignGame::screenFor(level)) {
            player.reset();
            player.emplace(level);
            screen = CampaignGame::screenFor(level);
        }
        if (testing::Test::HasFailure() || !inCopy(fmt::format("level {}", level), [&] {
                return flySortie(*player, trials, *trial, link);
            }))
            return false;
    }
    return true;
}

/// A pilot under way in a child process.
struct Pilot {
    pid_t process;
    int link;
};

Pilot launch(std::span<const Trial> trials, std::span<const Pilot> others)
{
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()) != 0)
        throw std::runtime_error("no link to a pilot");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no process for a pilot");
    if (child == 0) {
        close(ends[0]);
        for (const Pilot& other : others)
            close(other.link);
        bool isDone = false;
        try {
            isDone = fly(trials, ends[1]);
        } catch (const std::exception& error) {
            fmt::print(stderr, "a pilot: {}\n", error.what());
        }
        _exit(isDone ? 0 : 1);
    }
    close(ends[1]);
    return {child, ends[0]};
}

/// Hands the trials out to the pilots as they ask for them. A pilot keeps to its sortie while
/// that has trials left, for its battle is ready, and then to the screen of its game, for a new
/// game takes as long as a fight or two. Every screen is begun early, and a pilot that has
/// nothing left to begin joins the sortie with the most trials left, on its own screen where two
/// or more are left and on another where six or more are, so that the pilots end at about the
/// same time.
class Dispatcher {
public:
    Dispatcher(std::span<const Trial> trials, int pilots)
        : pilots_(static_cast<std::size_t>(pilots))
    {
        for (Sortie& sortie : sortiesOf(trials)) {
            const engine::Size screen = CampaignGame::screenFor(trials[sortie.front()].level);
            sorties_.push_back({std::move(sortie), 0, screen});
        }
    }

    std::optional<Handed> anyTrial(std::size_t pilot)
    {
        const std::optional<engine::Size> screen = pilots_[pilot].screen;
        const auto isHeld = [&](const Progress& sortie) {
            return std::ranges::any_of(
                pilots_, [&](const Assignment& other) { return other.screen == sortie.screen; });
        };
        const auto ownScreen = [&](const Progress& sortie) { return sortie.screen == screen; };
        const auto anyScreen = [](const Progress&) { return true; };
        // The pilot's own screen first: a new game costs more than a battle made ready.
        if (!take(pilot, unbegun(ownScreen)) &&
            !take(pilot, unbegun([&](const Progress& sortie) { return !isHeld(sortie); })) &&
            !take(pilot, mostLeft(ownScreen, 2)) && !take(pilot, unbegun(anyScreen)) &&
            !take(pilot, mostLeft(anyScreen, 6)))
            return std::nullopt;
        return sameSortie(pilot);
    }

    std::optional<Handed> sameSortie(std::size_t pilot)
    {
        Assignment& assignment = pilots_[pilot];
        if (!assignment.sortie)
            return std::nullopt;
        Progress& sortie = sorties_[static_cast<std::size_t>(*assignment.sortie)];
        if (sortie.left() == 0) {
            assignment.sortie.reset();
            return std::nullopt;
        }
        const std::size_t trial = sortie.trials[sortie.given++];
        // No pilot joins a sortie that has none left, so this pilot is given no more of it.
        return Handed{trial, sortie.left() == 0};
    }

private:
    struct Progress {
        Sortie trials;
        std::size_t given = 0;
        engine::Size screen;

        std::size_t left() const { return trials.size() - given; }
    };
    struct Assignment {
        std::optional<std::ptrdiff_t> sortie;
        std::optional<engine::Size> screen; ///< That of its game.
    };

    std::vector<Progress>::iterator unbegun(const auto& isWanted)
    {
        return std::ranges::find_if(sorties_, [&](const Progress& sortie) {
            return sortie.given == 0 && isWanted(sortie);
        });
    }

    /// The sortie with the most trials left, of at least `least`.
    std::vector<Progress>::iterator mostLeft(const auto& isWanted, std::size_t least)
    {
        auto most = sorties_.end();
        for (auto sortie = sorties_.begin(); sortie != sorties_.end(); ++sortie) {
            if (isWanted(*sortie) && sortie->left() >= least &&
                (most == sorties_.end() || sortie->left() > most->left()))
                most = sortie;
        }
        return most;
    }

    bool take(std::size_t pilot, std::vector<Progress>::iterator sortie)
    {
        if (sortie == sorties_.end())
            return false;
        pilots_[pilot] = {sortie - sorties_.begin(), sortie->screen};
        return true;
    }

    std::vector<Progress> sorties_;
    std::vector<Assignment> pilots_;
};

void answer(int link, std::optional<Handed> trial)
{
    const Given given =
        trial ? Given{static_cast<std::int32_t>(trial->trial), trial->isLast} : Given{};
    // A pilot that is gone is seen when its link is read.
    send(link, &given, sizeof given, MSG_NOSIGNAL);
}

} // namespace

std::vector<TrialResult> flyAll(std::span<const Trial> trials, int jobs)
{
    Dispatcher dispatcher(trials, jobs);
    std::vector<Pilot> pilots;
    std::vector<pollfd> links;
    for (int i = 0; i < jobs; ++i) {
        pilots.push_back(launch(trials, pilots));
        links.push_back({pilots.back().link, POLLIN, 0});
    }

    std::vector<std::optional<TrialResult>> results(trials.size());
    for (std::size_t flying = pilots.size(); flying > 0;) {
        if (poll(links.data(), links.size(), -1) < 0)
            throw std::runtime_error("cannot wait for the trials");
        for (std::size_t i = 0; i < links.size(); ++i) {
            if (links[i].revents == 0)
                continue;
            Report report;
            if (read(links[i].fd, &report, sizeof report) != sizeof report) {
                close(std::exchange(links[i].fd, -1));
                waitpid(pilots[i].process, nullptr, 0);
                --flying;
            } else if (report.kind == Report::Kind::anyTrial) {
                answer(links[i].fd, dispatcher.anyTrial(i));
            } else if (report.kind == Report::Kind::sameSortie) {
                answer(links[i].fd, dispatcher.sameSortie(i));
            } else if (report.trial >= 0 &&
                       static_cast<std::size_t>(report.trial) < results.size()) {
                results[static_cast<std::size_t>(report.trial)] = report.result;
            }
        }
    }

    std::vector<TrialResult> answers;
    for (std::size_t trial = 0; trial < trials.size(); ++trial) {
        if (!results[trial])
            throw std::runtime_error(fmt::format("trial {} gave no answer", trial));
        answers.push_back(*results[trial]);
    }
    return answers;
}

} // namespace orbilune
