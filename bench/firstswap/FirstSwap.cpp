// Preloaded into a program, writes the time from its launch to its first swap of a GL window to
// the file that FIRSTSWAP_FILE names, so that any program's first frame can be timed the same way.

#include "tour/Process.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <fstream>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    static const auto swap =
        reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool first = true;
    if (first) {
        first = false;
        if (const char* file = std::getenv("FIRSTSWAP_FILE"))
            std::ofstream(file) << orbilune::process::age().count() << '\n';
    }
    swap(window);
}
