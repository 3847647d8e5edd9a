#pragma once

#include "data/DataTables.h"
#include "engine/platform/Files.h"
#include "support/TempFolder.h"

#include <exception>
#include <string>

namespace orbilune {

inline constexpr engine::Size designSize{640, 960};

/// Finds the committed resources, unless `overrides` holds a file of the same name.
inline engine::Files committedFiles(const std::filesystem::path& overrides = {})
{
    engine::Files files({});
    if (!overrides.empty())
        files.addSearchPath(overrides);
    files.addSearchPath(testing_support::sourceFolder());
    return files;
}

inline const DataTables& shipped()
{
    static const DataTables tables = loadDataTables(committedFiles(), designSize);
    return tables;
}

/// The message of what `attempt` throws.
std::string failureOf(const auto& attempt)
{
    try {
        attempt();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing was thrown)";
}

} // namespace orbilune
