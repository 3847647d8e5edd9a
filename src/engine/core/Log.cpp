/*
 * Formats each report into a line for the sink, which is standard error unless another is given.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

Log::Log()
    : sink_([](Level, std::string_view line) {
          std::fwrite(line.data(), 1, line.size(), stderr);
          std::fputc('\n', stderr);
      })
{}

void Log::write(Level level, fmt::string_view format, fmt::format_args args)
{
    sink_(level, fmt::vformat(format, args));
}

} // namespace engine
