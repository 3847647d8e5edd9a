// Preloaded into a program, writes a line for each copy that a process makes of itself and for
// each end of a copy to the file that COPYTIMES_FILE names, so that the time that the trials spend
// between their flights can be told from the flights:
//
//   SECONDS fork PARENT CHILD
//   SECONDS exit PROCESS
//
// The seconds are those of the monotonic clock. Each line is one write to a file opened for
// appending, so the lines of processes that run at once do not mix.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

/// Writes "SECONDS WHAT FIRST", and SECOND after it when there is one.
void note(const char* what, long first, long second = -1)
{
    const char* file = std::getenv("COPYTIMES_FILE");
    if (!file)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[96];
    const int length =
        second < 0 ? std::snprintf(line, sizeof line, "%ld.%06ld %s %ld\n", long(now.tv_sec),
                                   now.tv_nsec / 1000, what, first)
                   : std::snprintf(line, sizeof line, "%ld.%06ld %s %ld %ld\n", long(now.tv_sec),
                                   now.tv_nsec / 1000, what, first, second);
    const int out = open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (out < 0)
        return;
    [[maybe_unused]] const auto written = write(out, line, static_cast<std::size_t>(length));
    close(out);
}

} // namespace

extern "C" pid_t fork()
{
    static const auto copy = reinterpret_cast<pid_t (*)()>(dlsym(RTLD_NEXT, "fork"));
    const long parent = getpid();
    const pid_t child = copy();
    if (child > 0)
        note("fork", parent, child);
    return child;
}

extern "C" void _exit(int status)
{
    static const auto end = reinterpret_cast<void (*)(int)>(dlsym(RTLD_NEXT, "_exit"));
    note("exit", getpid());
    end(status);
    __builtin_unreachable();
}
