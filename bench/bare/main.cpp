// The yardstick of the game's memory and first frame: a window with the game's libraries and GL
// context that only clears itself and swaps, at the game's pace. See docs/performance.md.

#include "engine/platform/GlContext.h"
#include "tour/Process.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace orbilune;

namespace {

struct Options {
    int width = 540;
    int height = 960;
    double seconds = 10;
};

// Arguments are read in pairs of a name and its value. A pair with an unknown name is skipped, and
// so is a last name without a value. "--size 320x480" sets only the size and leaves the 10 seconds
// as they are.
Options readOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--size")
            std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height);
        else if (name == "--seconds")
            options.seconds = std::stod(value);
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = readOptions(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fmt::print(stderr, "cannot open a display: {}\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    // This comes before SDL_CreateWindow, because SDL takes the attributes of the GL context into
    // account when it creates the window.
    engine::askForTheGameContext();
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    // Without a window the context stays null too, so the one check below covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        fmt::print(stderr, "cannot start OpenGL ES 2: {}\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_GL_SetSwapInterval(1);

    const auto frame = [&] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    };
    // Drawn ahead of the loop, so that the age printed next runs from the launch to the first
    // swap. This frame is not in the count of frames.
    frame();
    fmt::print("first frame after {:.3f} s, {:.0f} MB resident\n", process::age().count(),
               process::residentMegabytes());
    // The value is dropped. The call is here to reset the peak, so that the one printed at the end
    // covers the loop and not the start.
    process::takePeakMegabytes();

    const engine::Seconds start = process::processorTime();
    const Uint64 begun = SDL_GetTicks64();
    int frames = 0;
    for (bool open = true; open && SDL_GetTicks64() - begun < options.seconds * 1000; ++frames) {
        // Due times are counted from the start of the loop, so cutting them to whole milliseconds
        // does not add up: the first three are 16, 33 and 50 ms. After a late frame the next ones
        // go without a delay until they are back on schedule.
        const Uint64 due = begun + static_cast<Uint64>((frames + 1) * 1000.0 / 60);
        for (SDL_Event event; SDL_PollEvent(&event);)
            open = event.type != SDL_QUIT;
        frame();
        const Uint64 now = SDL_GetTicks64();
        if (now < due)
            SDL_Delay(static_cast<Uint32>(due - now));
    }
    // With "--seconds 0" the loop body never runs, and max keeps the division from being by zero.
    const double perFrame = (process::processorTime() - start).count() / std::max(frames, 1);
    fmt::print("{} frames, {:.2f} ms processor time a frame, {:.0f} MB resident, peak {:.0f} MB\n",
               frames, perFrame * 1000, process::residentMegabytes(), process::takePeakMegabytes());

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
