#include "engine/platform/LateLibrary.h"

#include <SDL_error.h>
#include <SDL_loadso.h>

namespace engine {

LateLibrary::LateLibrary(const char* file) : handle_(SDL_LoadObject(file))
{
    if (!handle_)
        failure_ = SDL_GetError();
}

void* LateLibrary::lookUp(const char* name)
{
    void* function = handle_ ? SDL_LoadFunction(handle_, name) : nullptr;
    if (handle_ && !function)
        failure_ = SDL_GetError();
    return function;
}

} // namespace engine
