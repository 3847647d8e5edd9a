#pragma once

namespace engine {

/// Discards what is written to standard error while it lives. The system's sound and display
/// libraries complain there at length about every device that they try and do not find.
class MutedStderr {
public:
    MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr();

private:
    int original_;
};

} // namespace engine
