#pragma once

#include "engine/core/Log.h"

#include <functional>
#include <string>

namespace engine {

/// Prints the message and the traceback of the caller between two rules, and answers the message.
std::string errorHook(Log& log, std::string message);

/// Runs a whole program and answers its exit status.
///
/// A SetupError unwinds, is reported in one line and answers a failure. Any other exception that
/// nothing catches, on any thread, goes through errorHook() to standard error while the stack of
/// the throw still stands, and ends the process with a failure. For that to work, no caller of
/// this may catch it.
int runUnderErrorHook(Log& log, const std::function<void()>& program);

} // namespace engine
