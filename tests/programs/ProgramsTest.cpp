// The built programs, run as a user runs them.

#include "engine/platform/Files.h"
#include "support/Program.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;
using namespace testing;
using namespace testing_support;
using engine::readFile;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// What the graphics driver keeps until the process ends is no leak of ours.
constexpr const char* headless =
    "env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none";

// A final newline adds no empty line: "a\n" gives one line, "\n" one empty line, and an empty text
// none. The counts of answers below rely on this.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Polls every millisecond and returns as soon as the condition holds, so the minute is only spent
// on failure. The condition is evaluated again for the result, so it must bear being called
// repeatedly.
bool comesTrue(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return condition();
}

/// The game, copied to an awkward path and run from another directory.
class MovedGame : public Test {
protected:
    MovedGame()
    {
        // Spaces and an apostrophe in the path break any code that passes it unquoted, here or in
        // the game.
        fs::create_directories(home);
        for (const char* name : {"orbilune", "res"})
            fs::copy(programFolder() / name, home / name, fs::copy_options::recursive);
    }

    // The prefix comes after the headless settings, and env lets a later assignment win, so a test
    // can replace SDL_VIDEODRIVER. The relative save folder is resolved against the directory that
    // the game is run from, not the one it lies in.
    Program launch(const std::string& prefix = "", const std::string& options = "--save-dir save")
    {
        return {fmt::format("{} {} {} {}", headless, prefix, shellWord(home / "orbilune"), options),
                folder.path()};
    }

    TempFolder folder;
    // Canonical, because the game's printed paths are compared with it as text, and a symbolic
    // link in the temporary path would make them differ. It is built from the folder, which must
    // therefore be declared before it.
    const fs::path home = fs::canonical(folder.path()) / "my src/the game's folder";
    const fs::path save = folder.path() / "save";
};

TEST_F(MovedGame, RunsSilentSavesAndClosesInGoodOrderOnASignal)
{
    Program game = launch();
    // The profile on disk shows that the game is up, so the signal meets a running game and not a
    // starting one.
    ASSERT_TRUE(comesTrue([&] { return fs::exists(save / "data5.dat"); })) << game.err();
    game.signal(SIGINT);
    EXPECT_EQ(game.finish(), 0);
    EXPECT_THAT(linesOf(game.err()), IsSupersetOf({home.string(), (home / "res").string()}));
    // The mixer was found, and found no sound card.
    EXPECT_THAT(linesOf(game.err()), Contains(HasSubstr("No sound card")).Times(1));

    // The search paths are printed before the window opens.
    Program starting = launch();
    // The first output is the earliest sign of life, so this signal arrives during the start.
    ASSERT_TRUE(comesTrue([&] { return !starting.err().empty(); }));
    starting.signal(SIGTERM);
    EXPECT_EQ(starting.finish(), 0);
    // Both launches are counted, even the one that was stopped while starting.
    EXPECT_EQ(json::parse(readFile(save / "store.json").value())["playGameTime"], 2);
}

TEST_F(MovedGame, NamesWhatKeepsItFromStarting)
{
    // Takes the program by value, so each launch ends with its check. A refusal is one plain
    // message: a traceback would mean that it was handled as an error inside the game.
    const auto expectRefusal = [](Program game, const std::string& message) {
        EXPECT_GT(game.finish(), 0) << message;
        EXPECT_THAT(game.err(), AllOf(HasSubstr(message), Not(HasSubstr("traceback"))));
    };
    folder.write("file", "");
    expectRefusal(launch("", "--frobnicate"), "--frobnicate");
    expectRefusal(launch("", "--size 5x"), "--size 5x");
    // Overrides the offscreen driver and empties DISPLAY, so there is no X server to reach.
    expectRefusal(launch("SDL_VIDEODRIVER=x11 DISPLAY="), "Cannot open a display");
    expectRefusal(launch("SDL_VIDEODRIVER=dummy"), "OpenGL ES 2");
}

// The mixer and the font library, and the libraries that they bring, are loaded when the sound
// card and the first font are opened: at the launch they would slow it, and the loading of the
// graphics driver after it.
TEST_F(MovedGame, LoadsTheMixerAndTheFontLibraryOnlyWhenTheyAreUsed)
{
    // LD_DEBUG=libs makes the dynamic linker report on the error output each library that it looks
    // for. Finding SDL2 there proves that the report is on; without that check, the absence of the
    // other two would prove nothing.
    Program help = launch("LD_DEBUG=libs", "--help");
    EXPECT_EQ(help.finish(), 0);
    EXPECT_THAT(help.err(), AllOf(HasSubstr("libSDL2-2.0.so"), Not(HasSubstr("SDL2_mixer")),
                                  Not(HasSubstr("SDL2_ttf"))));
}

TEST_F(MovedGame, AFolderThatCannotBeHadStopsItWithTheErrorBlock)
{
    const std::string rule(40, '-');
    const auto expectBlock = [&](Program game, const std::string& message) {
        EXPECT_EQ(game.finish(), EXIT_FAILURE) << message;
        const std::vector<std::string> lines = linesOf(game.err());
        const auto first = std::ranges::find(lines, rule);
        ASSERT_NE(first, lines.end()) << game.err();
        // Guards the indexing below: the rule, the message, an empty line and at least one more
        // must exist.
        ASSERT_GE(lines.end() - first, 4) << game.err();
        EXPECT_THAT(first[1], AllOf(HasSubstr("ERROR: "), HasSubstr(message)));
        EXPECT_THAT(first[2], IsEmpty());
        EXPECT_THAT(std::vector(first + 3, lines.end()),
                    AllOf(Contains(HasSubstr("stack traceback:")), Contains(HasSubstr("openFiles")),
                          Contains(rule)));
        EXPECT_EQ(lines.back(), rule);
    };
    // A plain file stands where a parent folder is needed, so creation fails for every user, root
    // included.
    folder.write("file", "");
    expectBlock(launch("", "--save-dir file/save"), "file/save cannot be created");
    fs::remove_all(home / "res");
    expectBlock(launch(), "folder/res is missing");
    // The second launch was given this folder, so the resources must be looked for before anything
    // is created.
    EXPECT_FALSE(fs::exists(save));
}

TEST_F(MovedGame, ABrokenTableStopsItWithATracebackBeforeAProfileIsTouched)
{
    // The leading newline puts the faulty statement on the second line, which is the line the
    // message must name.
    folder.write(home / "res/tables/dataTask.lua", "\nreturn display.depth + 1");
    Program game = launch();
    EXPECT_EQ(game.finish(), EXIT_FAILURE);
    EXPECT_THAT(game.err(), AllOf(HasSubstr("ERROR: res/tables/dataTask.lua:2: attempt to"),
                                  HasSubstr("stack traceback:"), HasSubstr("loadDataTables")));
    EXPECT_FALSE(fs::exists(save / "data5.dat"));
}

class Playtest : public Test {
protected:
    /// One answer for each line of `script`.
    std::vector<json> play(std::string_view script, const std::string& prefix = "",
                           std::string_view time = "2026-01-31T22:00:00")
    {
        // The start time is fixed, so results that depend on the date do not change with the day
        // of the run. The script becomes the driver's standard input, and each line of its output
        // is one JSON answer.
        Program driver(fmt::format("{} {} {} --save-dir save --size 540x960 --platform android "
                                   "--time {}",
                                   headless, prefix, shellWord(programFolder() / "playtest"), time),
                       folder.path(), script);
        EXPECT_EQ(driver.finish(), 0) << driver.err();
        // Kept for the tests, since the driver itself is gone when this returns.
        console = driver.err();

        std::vector<json> answers;
        for (const std::string& line : linesOf(driver.out()))
            answers.push_back(json::parse(line));
        return answers;
    }

    // Three commands, so the answers to whatever follows begin at index 3.
    const std::string toTheHub = "wait 120\ntap 320 400\nwait 120\n";
    TempFolder folder;
    const fs::path save = folder.path() / "save";
    std::string console;
};

TEST_F(Playtest, PlaysFromTheSplashThroughALevelAndSavesAtTheEndOfInput)
{
    // Answers are numbered from 0, one for each command: the looks are 1, 8, 11 and 15, and the
    // fight is 9. The carriage return after the picture's name must not become part of it, and the
    // last look must be answered although no newline ends it.
    const auto answers = play(
        "wait 120\nlook\ndown 320 400\nmove 321 400\nup 321 400\nwait 120\n"
        "shot the hub.png\r\nlevel 2\nlook\nfight\nwait 900\nlook\nback\ntap 320 480\nwait 120\n"
        "look");
    ASSERT_EQ(answers.size(), 16U);
    // Commands with nothing to tell still answer, with an empty object, so that answers and lines
    // stay in step.
    for (const int silent : {0, 2, 3, 4, 5, 6, 7, 10, 12, 13, 14})
        EXPECT_EQ(answers[silent], json::object()) << "answer " << silent;

    EXPECT_EQ(answers[1], json::parse(R"({"scene": "splash", "texts": [],
        "controls": [{"name": "start", "text": "", "x": 320, "y": 569}], "host": []})"));
    EXPECT_THAT(readFile(folder.path() / "the hub.png"), Optional(StartsWith("\x89PNG")));
    EXPECT_EQ(answers[8].at("scene"), "loading");
    EXPECT_EQ(answers[8].at("host"), json({"analyticsEvent event_step0"}));
    EXPECT_EQ(answers[9].at("won"), true);
    EXPECT_GT(answers[9].at("hp"), 0);
    EXPECT_GT(answers[9].at("ticks"), 0);
    EXPECT_EQ(answers[11].at("scene"), "hub");
    EXPECT_EQ(answers[11].at("host"), json({"analyticsEvent event_level_2"}));
    // The result's tip leads to a new hub scene, and the old top bar asks for a reminder.
    EXPECT_THAT(answers[15].at("host").get<std::vector<std::string>>(),
                ElementsAre(StartsWith("setAlarmNotif ")));

    const json profile = json::parse(readFile(save / "data5.dat").value());
    // Levels are stored from index 0, so level 2 is the entry at 1.
    EXPECT_EQ(profile.at("levels").at(1).at("total"), 1);
    EXPECT_EQ(profile.at("daily"), json({{"year", 2026}, {"month", 1}, {"day", 31}}));
}

TEST_F(Playtest, EachLookTellsWhatTheGameHasAskedOfTheHostSinceTheLastOne)
{
    // A 0 marks these tutorial steps as finished before the game first starts.
    folder.write("save/store.json",
                 R"({"FightingGuide": 0, "LotteryProgress": 0, "UseEquiment": 0})");
    const auto answers = play(toTheHub + "look\nback\nlook\nlook");
    ASSERT_EQ(answers.size(), 7U);
    EXPECT_EQ(answers[3].at("host"), json::array());
    EXPECT_EQ(answers[5].at("host"), json({"sendString exit"}));
    // Empty again: a look hands over the requests and clears them, so none is told twice.
    EXPECT_EQ(answers[6].at("host"), json::array());
}

TEST_F(Playtest, AnswersEveryBadLineWithAnErrorAndGoesOn)
{
    // Begins with a newline, so an empty line is among the bad ones and must be answered too.
    const std::string bad = "\njump\nwait\nwait -1\nwait 1.5\nwait 2 3\ntap 1\ntap 1 y\nlook out\n"
                            "shot\nshot no/folder.png\nlevel 52\nfight\nfight person\n"
                            "fight person x\nfight persons 3\nfight person -2\nfight person 1 2\n";
    const auto answers = play(toTheHub + bad + "look\n");
    ASSERT_EQ(answers.size(), linesOf(toTheHub + bad).size() + 1);

    // Skips the three good answers. After the loop the iterator stands on the answer to the final
    // look, which shows that the game still works after all the errors.
    auto answer = answers.begin() + std::ssize(linesOf(toTheHub));
    for (const std::string& line : linesOf(bad))
        EXPECT_TRUE((answer++)->contains("error")) << line;
    EXPECT_EQ(answer->at("scene"), "hub");
}

TEST_F(Playtest, WhatItSavesAtTheLastMomentItAcceptsReadsBackSound)
{
    // One second before the year 10000. The clock runs on past it during the waits, so the saved
    // year has five digits although such a start time is refused below.
    play(toTheHub + "wait 600\nback", "", "9999-12-31T23:59:59");
    EXPECT_EQ(json::parse(readFile(save / "data5.dat").value()).at("daily").at("year"), 10000);
    play("wait 120", "", "9999-12-31T23:59:59");
    // That date must not be taken for damage, which would set the profile aside with this message.
    EXPECT_THAT(console, Not(HasSubstr("kept as")));

    for (const std::string_view time : {"-001-01-01T00:00:00", "10000-01-01T00:00:00"}) {
        Program driver(fmt::format("{} {} --save-dir save --time {}", headless,
                                   shellWord(programFolder() / "playtest"), time),
                       folder.path(), "");
        EXPECT_NE(driver.finish(), 0) << time;
    }
}

TEST_F(Playtest, FightsAsAPersonWhoseSeedDecidesTheFlight)
{
    const std::string fight = toTheHub + "level 2\nfight person 5";
    const json answer = play(fight).back();
    EXPECT_EQ(answer.at("won"), true);
    EXPECT_GT(answer.at("hp"), 0);
    EXPECT_GT(answer.at("ticks"), 0);

    // The second fight must start from the same new profile as the first. With that equal and the
    // seed the same, the whole answer has to match, hit points and ticks included.
    fs::remove_all(save);
    EXPECT_EQ(play(fight).back(), answer);
}

TEST_F(Playtest, AReadOnlySaveFolderIsReportedAndTheGameGoesOn)
{
    // Root writes anywhere, until it gives that right up.
    const std::string asUser =
        geteuid() == 0 ? "setpriv --bounding-set -dac_override --inh-caps -dac_override" : "";
    // Makes the files while the folder can still be written, so that there is something to leave
    // unchanged.
    play("wait 120");
    const auto before = readFile(save / "data5.dat");

    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_exec);
    // Asks the system whether the folder is really closed to this user, with the same prefix that
    // the game will get. If setpriv is missing or fails, the result is not 0 and the test is
    // skipped.
    const bool isBarred = Program(asUser + " test ! -w save", folder.path()).finish() == 0;
    const auto answers = isBarred ? play(toTheHub + "level 1\nlook", asUser) : std::vector<json>();
    // Comes before the skip and the checks, so that the folder can be cleaned up on every way out.
    fs::permissions(save, fs::perms::owner_all);
    if (!isBarred)
        GTEST_SKIP() << "this user cannot be kept from writing";

    ASSERT_EQ(answers.size(), 5U);
    EXPECT_EQ(answers.back().at("scene"), "loading");
    EXPECT_THAT(console, AllOf(HasSubstr("data5.dat: Permission denied"),
                               HasSubstr("store.json: Permission denied")));
    EXPECT_EQ(readFile(save / "data5.dat"), before);
}

} // namespace
