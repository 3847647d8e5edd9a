#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace testing_support {

/// A log that keeps its lines for a test to look at.
class RecordingLog : public engine::Log {
public:
    RecordingLog() : Log([this](Level level, std::string_view line) { keep(level, line); }) {}
    RecordingLog(const RecordingLog&) = delete;
    RecordingLog& operator=(const RecordingLog&) = delete;

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    void keep(Level level, std::string_view line)
    {
        auto& lines = level == Level::error ? errors : level == Level::warning ? warnings : infos;
        lines.emplace_back(line);
    }
};

} // namespace testing_support
