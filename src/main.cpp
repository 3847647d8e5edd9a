#include "app/Game.h"
#include "app/scenes/SplashScene.h"
#include "config/Settings.h"
#include "engine/audio/LateAudio.h"
#include "engine/core/ErrorHook.h"
#include "engine/gfx/TextureCache.h"
#include "engine/platform/Folders.h"
#include "engine/platform/LargeBlocks.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Window.h"
#include "startup/MainLoop.h"
#include "startup/Startup.h"
#include "startup/WindowSizeOption.h"

#include <CLI/CLI.hpp>

#include <future>
#include <vector>

using namespace engine;
using namespace orbilune;

namespace {

#ifdef __APPLE__
constexpr Platform thisPlatform = Platform::mac;
#else
constexpr Platform thisPlatform = Platform::desktop;
#endif

/// Where the driver's binaries of the shaders are kept, in the writable folder.
constexpr std::string_view shaderFolder = "shaders";

/// Enough for what the main thread takes from the heap for the first frame: the driver's copy of
/// the splash's photograph (3.6 MB at four bytes a pixel) and what its first draw sets up.
constexpr std::size_t firstFrameHeap = std::size_t{8} << 20;

struct Options {
    std::string saveDir;
    std::string size;
};

void play(const Options& options, Log& log)
{
    // First and last of all, so that a signal closes the game in good order whenever it comes.
    const QuitSignals signals;

    const WindowOptions wanted = gameWindow(options.size);
    const Files files = openFiles(programFolder(),
                                  options.saveDir.empty() ? userDataFolder("orbilune")
                                                          : std::filesystem::path(options.saveDir),
                                  DEFAULT_VERSION_CODE, log);

    // The splash's pictures are decoded, and the heap readied for the first frame, while the
    // window and its drawing context are made.
    const ResourceReader reader(files, log);
    std::vector<std::pair<std::string_view, std::future<Image>>> firstPictures;
    RoomInTheHeap firstFrameRoom(firstFrameHeap);
    Window window(wanted, [&] {
        firstFrameRoom.touchMeanwhile();
        for (const std::string_view path : SplashLayer::firstPictures)
            firstPictures.emplace_back(path, decodeInBackground(reader, std::string(path)));
    });
    firstFrameRoom.handOver();
    Renderer renderer(files, log, greyShader, files.writableFolder() / shaderFolder);
    LateAudio audio([&] { return openAudio(files, log); });
    const SystemClock clock;

    Game game({log, clock, files, audio, window.visibleSize(), thisPlatform}, allScreens());
    // Pictures go to the driver as they load, and before a battle loads its pictures, those of the
    // menus leave the driver's memory too.
    renderer.serve(game.assets.textures);
    for (auto& [path, image] : firstPictures)
        game.assets.textures.expect(path, std::move(image));
    game.app.run();
    runMainLoop(game, window, renderer, signals, [&] {
        firstFrameRoom.release();
        audio.open();
        renderer.keepNewPrograms();
    });
    renderer.keepNewPrograms();
}

} // namespace

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): the error hook takes them
{
    Options options;
    CLI::App command("Orbilune, a vertical shoot-'em-up.");
    command
        .add_option("--save-dir", options.saveDir,
                    "Where to save, in place of the user's data folder")
        ->type_name("DIR");
    command.add_option("--size", options.size, "The window's size, such as 540x960")
        ->type_name("WxH");
    CLI11_PARSE(command, argc, argv);

    Log log;
    return runUnderErrorHook(log, [&] { play(options, log); });
}
