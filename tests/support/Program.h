#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <string>

namespace testing_support {

/// A shell command that runs in a process of its own. It is killed if it outlives this object.
class Program {
public:
    Program(const std::string& command, const std::filesystem::path& directory,
            std::string_view input = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void signal(int number) const;

    /// Waits for the end. Answers the exit status, or -1 when a signal has killed the program.
    int finish();

    /// What it has printed so far.
    std::string out() const;
    std::string err() const;

private:
    TempFolder streams_;
    pid_t process_ = 0;
};

/// A path as one word of a shell command.
std::string shellWord(const std::filesystem::path& path);

} // namespace testing_support
