// The real game, killed at every write and every rename of its saves, while a player sells, expands
// the depot, draws the lottery, strengthens, advances and wins.

#include "config/Keys.h"
#include "harness/Harness.h"
#include "support/ProfileRecord.h"
#include "support/Program.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <fstream>
#include <sstream>

namespace orbilune {
namespace {

using namespace engine;
using nlohmann::json;
using testing_support::Program;
using testing_support::shellWord;
using testing_support::TempFolder;
namespace fs = std::filesystem;

constexpr DateTime startTime{2026, 1, 31, 22, 0, 0};
constexpr std::string_view playtestOptions = "--platform android --time 2026-01-31T22:00:00";
// Leaks of the graphics driver are no concern here, and the leak checker cannot work under a
// tracer.
constexpr std::string_view headless =
    "env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none";
constexpr int runsAtOnce = 4;

const Log::Sink quiet = [](Log::Level, std::string_view) {};

/// One command for each line; a "wait N" is N waits of one tick, so that each answer follows at
/// most one tick and a kill can be placed between any two.
struct Step {
    std::string command;
    std::string action; ///< What the player does by it, when it should change the holdings.
};

std::vector<Step> playersSession()
{
    std::vector<Step> steps;
    const auto add = [&](std::initializer_list<std::string_view> commands,
                         std::string_view action = "") {
        for (const std::string_view command : commands) {
            if (int ticks = 0; std::sscanf(command.data(), "wait %d", &ticks) == 1)
                steps.insert(steps.end(), ticks, {"wait 1", ""});
            else
                steps.push_back({std::string(command), ""});
        }
        if (!action.empty())
            steps.back().action = action;
    };
    add({"wait 120", "tap 320 400", "wait 120"});
    add({"tap 398 846", "wait 30", "tap 562 588", "tap 515 64", "wait 30", "tap 444 350"},
        "a sale");
    add({"wait 30", "tap 333 64", "wait 30", "tap 444 340"}, "a depot expansion");
    add({"wait 30", "tap 588 766", "wait 30", "tap 536 126", "wait 60", "tap 320 457"},
        "a lottery draw");
    add({"wait 200", "tap 119 58", "wait 60", "tap 104 126", "wait 60", "tap 174 186", "wait 30",
         "tap 320 240", "wait 60", "tap 105 421", "tap 521 58"},
        "a strengthening");
    add({"wait 200", "tap 119 58", "wait 60", "tap 174 306", "wait 30", "tap 505 240", "wait 60",
         "tap 521 58"},
        "an advance");
    add({"wait 120", "tap 119 58", "wait 60", "tap 119 58", "wait 60", "level 1", "fight"});
    add({"wait 900"}, "a win");
    return steps;
}

/// A player with the tutorial behind them and what each of those actions needs.
void stockUp(const fs::path& saves)
{
    Harness harness({.saveDir = saves, .platform = Platform::android, .time = startTime}, quiet);
    Game& game = harness.game();
    game.store.setBool(GAME_KEY::FIRST_LOTTERY, false);
    game.store.setInt(GAME_KEY::BUY_GIFT_TIME, 2);
    using namespace GAME_KEY;
    for (const auto step : {FIGHTING_GUIDE, LOTTERY_PROGRESS, USE_EQUIMENT, CONSOLIDATE_PROGRESS,
                            PROTECT_TIP, BOMB_TIP, BAO_ZOU_TIP})
        game.finishStep(step);

    DataUser& user = game.dataUser();
    recordOf(user).depot = {};
    recordOf(user).prop.body.level = 20;
    for (const int id : {12, 1})
        user.addEquipment({.id = id, .level = 1});
    for (const int id : {16, 20})
        user.addResource(id);
    for (const int id : {4, 5, 6})
        user.addMaterial(id);
    user.increaseDiamond(300'000 - user.getDiamond());
    user.writePlayerData2File();
    harness.close();
}

/// What the player owns, as the game loads it from what a run left behind.
json holdings(const fs::path& saves)
{
    const TempFolder copy;
    fs::copy(saves, copy.path(), fs::copy_options::recursive);
    std::vector<std::string> complaints;
    Harness harness({.saveDir = copy.path(), .platform = Platform::android, .time = startTime},
                    [&](Log::Level level, std::string_view line) {
                        if (level != Log::Level::info)
                            complaints.emplace_back(line);
                    });
    const DataUser& user = harness.game().dataUser();
    const UserData& data = recordOf(user);

    const auto piece = [](const EquipmentItem& item) {
        return json::array({item.id, item.level, item.experience});
    };
    json worn = json::array();
    for (const Slot slot : allSlots)
        worn.push_back(piece(data.prop[slot]));
    std::multiset<json> equipment;
    for (const auto& [uuid, item] : data.depot.equipment)
        equipment.insert(piece(item));
    std::multiset<int> resources;
    for (const auto& [uuid, item] : data.depot.resource)
        resources.insert(item.id);
    std::multiset<int> materials;
    for (const auto& [uuid, item] : data.depot.material)
        materials.insert(item.id);
    json levels = json::array();
    for (const LevelRecord& level : data.levels)
        levels.push_back({level.star, level.total.value_or(0)});

    return {{"diamonds", user.getDiamond()},
            {"energy", user.getEnergy()},
            {"depot places", data.depotCapacity},
            {"worn", worn},
            {"equipment", equipment},
            {"resources", resources},
            {"materials", materials},
            {"levels", levels},
            {"complaints", complaints}};
}

/// A system call of the game's main thread: its name and its count among the calls of that name.
struct Call {
    std::string name;
    int number = 0;

    std::string describe() const { return fmt::format("{} {}", name, number); }
};

/// The calls that touch the saves, each with the command during which it came, and the answer
/// writes, which mark the end of each command.
struct Trace {
    std::vector<std::pair<Call, std::size_t>> saving;
    std::vector<Call> answers;
};

Trace readTrace(const fs::path& file, const fs::path& saves)
{
    Trace trace;
    std::ifstream lines(file);
    std::string mainThread;
    std::map<std::string, int> counts;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string thread;
        words >> thread;
        if (mainThread.empty())
            mainThread = thread;
        const auto open = line.find('(');
        if (thread != mainThread || open == std::string::npos || line.find("resumed>") < open)
            continue;

        const auto nameStart = line.find_first_not_of(' ', thread.size());
        const std::string name = line.substr(nameStart, open - nameStart);
        const Call call{name, ++counts[name]};
        if (line.compare(open, 3, "(1<") == 0)
            trace.answers.push_back(call);
        else if (line.find(saves.string() + "/") != std::string::npos)
            trace.saving.emplace_back(call, trace.answers.size());
    }
    return trace;
}

class KilledWhileSaving : public testing::Test {
protected:
    void SetUp() override
    {
        if (Program("strace -f -o /dev/null true", folder.path()).finish() != 0)
            GTEST_SKIP() << "strace cannot trace here";
        stockUp(start);
        for (const Step& step : steps)
            script += step.command + '\n';
    }

    /// Runs the session from the start under strace with `options`, in a folder of its own.
    std::unique_ptr<Program> launch(const fs::path& saves, const std::string& options) const
    {
        fs::copy(start, saves, fs::copy_options::recursive);
        const std::string command =
            fmt::format("{} strace -f -qq {} {} --save-dir {} {}", headless, options,
                        shellWord(programFolder() / "playtest"), shellWord(saves), playtestOptions);
        return std::make_unique<Program>(command, folder.path(), script);
    }

    /// The holdings that each kill leaves, by its call.
    std::map<std::string, json> killAt(const std::vector<Call>& calls) const
    {
        std::map<std::string, json> found;
        std::deque<std::pair<Call, std::unique_ptr<Program>>> running;
        const auto finishOne = [&] {
            auto& [call, program] = running.front();
            EXPECT_EQ(program->finish(), -1) << "not killed at " << call.describe();
            found[call.describe()] = holdings(folder.path() / call.describe());
            running.pop_front();
        };
        std::set<std::string> started;
        for (const Call& call : calls) {
            if (!started.insert(call.describe()).second)
                continue;
            const std::string inject =
                fmt::format("-e trace={0} -e inject={0}:signal=KILL:when={1} -o /dev/null",
                            call.name, call.number);
            running.emplace_back(call, launch(folder.path() / call.describe(), inject));
            if (running.size() == runsAtOnce)
                finishOne();
        }
        while (!running.empty())
            finishOne();
        return found;
    }

    TempFolder folder;
    const fs::path start = folder.path() / "start";
    const std::vector<Step> steps = playersSession();
    std::string script;
};

TEST_F(KilledWhileSaving, EveryKillLeavesTheHoldingsOfJustBeforeTheCommandOrJustAfter)
{
    const fs::path traced = folder.path() / "trace";
    {
        const auto run = launch(traced, fmt::format("-y -s 0 -o {}/calls "
                                                    "-e trace=write,rename,renameat,renameat2",
                                                    shellWord(folder.path())));
        ASSERT_EQ(run->finish(), 0) << run->err();
    }
    const Trace trace = readTrace(folder.path() / "calls", traced);
    ASSERT_EQ(trace.answers.size(), steps.size()) << "one write for each answer";

    // The saves change only in commands that save, so the end of each of those is a state to
    // compare with: the state after one is the state before the next.
    std::vector<std::size_t> savingCommands;
    std::vector<Call> kills;
    for (const auto& [call, command] : trace.saving) {
        kills.push_back(call);
        if (savingCommands.empty() || savingCommands.back() != command)
            savingCommands.push_back(command);
        if (command < steps.size())
            kills.push_back(trace.answers.at(command));
    }
    const std::map<std::string, json> left = killAt(kills);
    const json started = holdings(start);
    // The input's end closes the game, which may save once more.
    const json closed = holdings(traced);
    const auto after = [&](std::size_t command) -> const json& {
        const auto last = std::ranges::upper_bound(savingCommands, command);
        if (last == savingCommands.begin())
            return started;
        const std::size_t saving = *std::prev(last);
        return saving < steps.size() ? left.at(trace.answers.at(saving).describe()) : closed;
    };
    const auto before = [&](std::size_t command) -> const json& {
        return command == 0 ? started : after(command - 1);
    };

    for (const auto& [call, command] : trace.saving) {
        const json& found = left.at(call.describe());
        EXPECT_TRUE(found == before(command) || found == after(command))
            << "killed at " << call.describe() << " during \""
            << (command < steps.size() ? steps[command].command : "the end of input")
            << "\", command " << command + 1 << ":\n  found  " << found << "\n  before "
            << before(command) << "\n  after  " << after(command);
    }

    // Each action changes the holdings, or the session no longer does what it says.
    const json* previous = &started;
    for (std::size_t command = 0; command < steps.size(); ++command) {
        if (steps[command].action.empty())
            continue;
        EXPECT_NE(after(command), *previous) << steps[command].action << " changed nothing";
        previous = &after(command);
    }
    EXPECT_EQ(closed.at("depot places"), 60);
    EXPECT_EQ(closed.at("worn").at(0).at(0), 2) << "the advanced body";
    EXPECT_EQ(closed.at("levels").at(0).at(1), 1) << "the win";
    EXPECT_EQ(closed.at("complaints"), json::array());
}

} // namespace
} // namespace orbilune
