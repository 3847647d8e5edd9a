#pragma once

#include <stdexcept>

namespace engine {

/// The program cannot be started as it was asked: its command line is wrong, or the machine has no
/// display for it. It is no fault in the code, so the user gets its message alone, with no
/// traceback. What fails once the game has begun to set itself up goes to the error hook instead.
class SetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
