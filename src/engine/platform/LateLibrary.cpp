/*
 * Wraps SDL's object loader so that a library that cannot be opened leaves a null handle and a
 * message, and every later lookup yields null.
 */
#include "engine/platform/LateLibrary.h"

#include <SDL_error.h>
#include <SDL_loadso.h>
#include <fmt/format.h>

namespace engine {

LateLibrary::LateLibrary(const std::string& file) : handle_(SDL_LoadObject(file.c_str()))
{
    if (!handle_)
        failure_ = SDL_GetError();
}

std::string companionLibraryFile(std::string_view name)
{
#if defined(_WIN32)
    return fmt::format("{}.dll", name);
#elif defined(__APPLE__)
    return fmt::format("lib{}-2.0.0.dylib", name);
#else
    return fmt::format("lib{}-2.0.so.0", name);
#endif
}

void* LateLibrary::lookUp(const char* name)
{
    void* function = handle_ ? SDL_LoadFunction(handle_, name) : nullptr;
    // Without a handle the message of the failed load stays.
    if (handle_ && !function)
        failure_ = SDL_GetError();
    return function;
}

} // namespace engine
