#include "tour/Process.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace orbilune::process {

using engine::Seconds;

namespace {

Seconds read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double statusMegabytes(std::string_view key)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != key;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace

Seconds age()
{
    // The launcher's clock, where it gave it, is read to the microsecond; the system's count of a
    // process's start is in hundredths of a second, which would blur a first frame of 0.13 s.
    if (const char* launched = std::getenv("LAUNCHED_AT")) {
        char* end = nullptr;
        const double seconds = std::strtod(launched, &end);
        if (end != launched && *end == '\0')
            return read(CLOCK_REALTIME) - Seconds(seconds);
    }
    constexpr int startTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < startTimeField; ++i)
        stat >> field;
    return read(CLOCK_BOOTTIME) -
           Seconds(std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

Seconds processorTime()
{
    return read(CLOCK_PROCESS_CPUTIME_ID);
}

double residentMegabytes()
{
    return statusMegabytes("VmRSS:");
}

double takePeakMegabytes()
{
    constexpr const char* resetPeak = "5";
    const double peak = statusMegabytes("VmHWM:");
    std::ofstream("/proc/self/clear_refs") << resetPeak;
    return peak;
}

} // namespace orbilune::process
