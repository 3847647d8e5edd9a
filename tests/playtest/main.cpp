// Plays the game without a window: one command a line in, one line of JSON out.

#include "Commands.h"
#include "engine/core/ErrorHook.h"
#include "engine/core/SetupError.h"
#include "harness/Harness.h"
#include "startup/WindowSizeOption.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace engine;
using namespace orbilune;

namespace {

struct Options {
    std::string saveDir;
    std::string size = "640x960";
    // This must be a key of `platforms`: the parser checks a value given on the command line, not
    // this default, and serve() looks it up with at().
    std::string platform = "desktop";
    // While this is empty, serve() leaves the harness options at their own default time.
    std::string time;
};

const std::map<std::string, Platform> platforms{{"android", Platform::android},
                                                {"iphone", Platform::iphone},
                                                {"mac", Platform::mac},
                                                {"desktop", Platform::desktop}};

DateTime parseTime(const std::string& text)
{
    DateTime time;
    // sscanf returns how many fields it filled, so a text cut short gives fewer than 6. The trip
    // to seconds and back then refuses a time that does not return unchanged.
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &time.year, &time.month,
                                   &time.day, &time.hour, &time.min, &time.sec);
    // Four digits of year and no sign: the profile keeps no year before 0.
    if (text.empty() || text.front() < '0' || text.front() > '9' || fields != 6 ||
        toDateTime(toSeconds(time)) != time)
        throw SetupError("--time " + text + ": give a time such as 2026-01-31T22:00:00.");
    return time;
}

void serve(const Options& options, Log& console)
{
    HarnessOptions wanted{options.saveDir,
                          visibleSizeFor(parseWindowSize(options.size), designResolution),
                          platforms.at(options.platform)};
    if (!options.time.empty())
        wanted.time = parseTime(options.time);

    // An error of the game's, such as a missing resource, fails the command that met it.
    std::string failure;
    // The callback writes to `failure`, which is therefore declared before the harness and
    // outlives it. The first error is kept and later ones do not replace it. An error logged while
    // the harness is being built is still there for the first command, whose answer then reports
    // it.
    Harness harness(wanted, [&](Log::Level level, std::string_view line) {
        console.info("{}", line);
        if (level == Log::Level::error && failure.empty())
            failure = line;
    });

    // The failure is cleared after the answer is out, so one failed command does not spoil the
    // next.
    for (std::string line; std::getline(std::cin, line); failure.clear()) {
        std::string answer;
        try {
            answer = runCommand(harness, line);
        } catch (const std::exception& error) {
            // An exception takes the place of an error logged earlier in the same command.
            failure = error.what();
        }
        // A logged error wins even when the command returned an answer. std::endl flushes, so a
        // program that drives this through a pipe can read the answer before it sends its next
        // line.
        std::cout << (failure.empty() ? answer : errorAnswer(failure)) << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): the error hook takes them
{
    Options options;
    CLI::App command("Plays Orbilune without a window, by the commands of standard input.");
    command.add_option("--save-dir", options.saveDir, "The writable folder")->required();
    command.add_option("--size", options.size, "The shape of the screen, such as 640x1386");
    command.add_option("--platform", options.platform)->check(CLI::IsMember(platforms));
    command.add_option("--time", options.time, "The local time at the start");
    // On bad options or --help this macro returns from main with the parser's exit code, so
    // serve() is not reached.
    CLI11_PARSE(command, argc, argv);

    Log console;
    return runUnderErrorHook(console, [&] { serve(options, console); });
}
