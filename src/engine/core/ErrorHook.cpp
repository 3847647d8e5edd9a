/*
 * Turns failures into a report and an exit status. runUnderErrorHook() handles a SetupError itself
 * and installs reportAndExit() for the rest, which names the exception and prints it through
 * errorHook().
 */
#include "engine/core/ErrorHook.h"

#include "engine/core/SetupError.h"
#include "engine/core/Traceback.h"

#include <cstdlib>
#include <exception>

namespace engine {

namespace {

constexpr std::size_t ruleLength = 40;

std::string describeUncaughtException()
{
    // std::terminate can also run with no exception in flight, and a bare throw would then call it
    // again.
    if (!std::current_exception())
        return "the program was terminated";
    try {
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

[[noreturn]] void reportAndExit()
{
    // A terminate handler takes no arguments, so the caller's log is out of reach here.
    Log console;
    errorHook(console, describeUncaughtException());
    // The program's state cannot be trusted now, so nothing more runs that could save it.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

std::string errorHook(Log& log, std::string message)
{
    const std::string rule(ruleLength, '-');
    log.error("{}", rule);
    log.error("FATAL ERROR: {}\n", message);
    log.error("{}", traceback());
    log.error("{}", rule);
    return message;
}

int runUnderErrorHook(Log& log, const std::function<void()>& program)
{
    // Installed before the program starts, and in force for the whole process.
    std::set_terminate(reportAndExit);
    try {
        program();
        return EXIT_SUCCESS;
    } catch (const SetupError& error) {
        log.warning("{}", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace engine
