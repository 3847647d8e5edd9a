#pragma once

#include <stdexcept>

namespace engine {

/// The machine lacks something that the program cannot run without, such as a display. It is no
/// fault in the code, so the user gets its message alone, with no traceback.
class SetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
