#include "engine/platform/Folders.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace engine {

namespace {

/// Takes over a path that SDL answered, and drops the separator that it ends in.
std::filesystem::path adoptFolder(char* answer, std::string_view failure)
{
    const std::unique_ptr<char, void (*)(void*)> path(answer, SDL_free);
    if (!path)
        throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
    return std::filesystem::path(path.get()).parent_path();
}

} // namespace

std::filesystem::path programFolder()
{
    return adoptFolder(SDL_GetBasePath(), "Cannot find the program's folder");
}

std::filesystem::path userDataFolder(const std::string& appName)
{
    return adoptFolder(SDL_GetPrefPath("", appName.c_str()), "Cannot create the writable folder");
}

} // namespace engine
