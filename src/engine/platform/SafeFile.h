#pragma once

#include "engine/core/Log.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

/// Replaces a file whole. Whenever the program or the power stops, the file holds either all of
/// its old contents or all of the new. On failure it is as it was.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path,
                                          std::string_view contents);

/// Keeps a file that is about to be replaced under the first free name of "NAME.kept-1",
/// "NAME.kept-2"..., and reports that with `reason`. Says whether it is now safe to replace.
[[nodiscard]] bool keepAside(const std::filesystem::path& path, std::string_view reason, Log& log);

/// Whether anything stands under this name, readable or not.
bool isTaken(const std::filesystem::path& path);

} // namespace engine
