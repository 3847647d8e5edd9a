/*
 * Runs a shell command with its input and output in files of a temporary folder, so the output can
 * be read while it runs. The process id stays nonzero from the spawn until finish() collects the
 * end.
 */
#include "support/Program.h"

#include "engine/platform/Files.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

namespace testing_support {

namespace fs = std::filesystem;

Program::Program(const std::string& command, const fs::path& directory, std::string_view input)
{
    streams_.write("in", input);
    // `exec` replaces the shell by the command, so signals and the exit status are the command's
    // own.
    const std::string script =
        fmt::format("cd {0} && exec {1} <{2}/in >{2}/out 2>{2}/err", shellWord(directory), command,
                    shellWord(streams_.path()));
    std::array<const char*, 4> words{"sh", "-c", script.c_str(), nullptr};
    if (const int error = posix_spawnp(&process_, "sh", nullptr, nullptr,
                                       const_cast<char**>(words.data()), environ))
        throw std::system_error(error, std::generic_category(), command);
}

Program::~Program()
{
    signal(SIGKILL);
    finish();
}

void Program::signal(int number) const
{
    // An id of 0 would make kill() signal the whole process group, this program included.
    if (process_ != 0)
        kill(process_, number);
}

int Program::finish()
{
    int status = 0;
    // The id is cleared first, so a second call answers -1 and no later signal hits a reused id.
    if (process_ == 0 || waitpid(std::exchange(process_, 0), &status, 0) < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Program::out() const
{
    return engine::readFile(streams_.path() / "out").value_or("");
}

std::string Program::err() const
{
    return engine::readFile(streams_.path() / "err").value_or("");
}

std::string shellWord(const fs::path& path)
{
    // A quote closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string word = "'";
    for (const char letter : path.string())
        word += letter == '\'' ? R"('\'')" : std::string(1, letter);
    return word + "'";
}

} // namespace testing_support
