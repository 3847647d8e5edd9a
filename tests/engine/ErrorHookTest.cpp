/*
 * Checks how failures are reported: the traceback block in the error log, the exit of a program
 * that dies of an uncaught exception, and the single warning for a setup error.
 */
#include "engine/core/ErrorHook.h"

#include "engine/core/SetupError.h"
#include "support/RecordingLog.h"

#include <gmock/gmock.h>

#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using testing_support::RecordingLog;

// Kept out of line so that it has a stack frame of its own, whose name the traceback test looks
// for.
[[gnu::noinline]] void failDeepInside()
{
    throw std::runtime_error("the hull is breached");
}

TEST(ErrorHook, PrintsItsBlockAndLeavesTheMessageAlone)
{
    RecordingLog log;
    const std::string rule(40, '-');

    // The percent signs and braces would be altered if the message were ever used as a format
    // string.
    EXPECT_EQ(errorHook(log, "100%s {} %n"), "100%s {} %n");
    EXPECT_THAT(log.errors, ElementsAre(rule, EndsWith("ERROR: 100%s {} %n\n"),
                                        StartsWith("stack traceback:\n"), rule));
}

TEST(ErrorHook, AnUncaughtExceptionIsTracedToItsThrowAndFailsTheProgram)
{
    // The test framework would catch the exception; on a thread of its own nothing does.
    const auto program = [] {
        Log log;
        runUnderErrorHook(log, [] { std::jthread{failDeepInside}; });
    };
    // The program runs in a child process, so its exit leaves the test run alive, and the pattern
    // is matched against its error output.
    EXPECT_EXIT(program(), testing::ExitedWithCode(EXIT_FAILURE),
                "ERROR: the hull is breached.*failDeepInside");
}

TEST(ErrorHook, ASetupErrorIsOneLineAndAFailure)
{
    RecordingLog log;

    EXPECT_EQ(runUnderErrorHook(log, [] {}), EXIT_SUCCESS);
    EXPECT_EQ(runUnderErrorHook(log, [] { throw SetupError("no display"); }), EXIT_FAILURE);
    EXPECT_THAT(log.warnings, ElementsAre("no display"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace
} // namespace engine
