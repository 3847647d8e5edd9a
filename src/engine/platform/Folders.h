#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The folder of the running program, whatever the working directory. Throws std::runtime_error
/// when the system cannot tell.
std::filesystem::path programFolder();

/// The app's folder in the user's data directory, created if need be. Throws std::runtime_error
/// when it cannot be.
std::filesystem::path userDataFolder(const std::string& appName);

} // namespace engine
