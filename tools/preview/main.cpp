// Draws a layout or an armature of the built resources into a PNG, for whoever is changing it.

#include "engine/core/ErrorHook.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/scene/Armature.h"
#include "engine/scene/ArmatureData.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"

#include <CLI/CLI.hpp>

using namespace engine;

namespace {

constexpr Color space{10, 16, 53};
constexpr int posesPerMovement = 4;
constexpr double poseWidth = 350;

// The height reaches only the layout reader. The picture of an armature takes its size from
// poseTable.
struct Options {
    std::string file;
    std::string picture;
    bool isArmature = false;
    double height = 960;
};

/// A row for each movement, with its poses from the start to the end.
std::unique_ptr<Node> poseTable(const std::shared_ptr<const ArmatureData>& data)
{
    // The armature and a margin of 30 percent fill the width of a cell. At width 100 the scale is
    // 350 / 130, about 2.69, and a height of 200 then makes rows of 700. The floor of 60 keeps a
    // tiny or empty size from blowing up the scale or dividing by zero.
    const double scale = poseWidth / (std::max(data->size.width, 60.0) * 1.3);
    const double rowHeight = std::max(data->size.height, 60.0) * 1.3 * scale;
    const int rows = static_cast<int>(data->movements.size());
    auto table = std::make_unique<Node>(Size{poseWidth * posesPerMovement, rowHeight * rows});

    for (int row = 0; row < rows; ++row) {
        const Movement& movement = data->movements[row];
        // The end of a loop is its start again, so a looping movement is cut in four and its end
        // is not shown. Over a duration of 60 the poses fall at 0, 15, 30 and 45, or at 0, 20, 40
        // and 60 if it does not loop.
        const int steps = movement.loops ? posesPerMovement : posesPerMovement - 1;
        for (int column = 0; column < posesPerMovement; ++column) {
            Armature& pose = table->add<Armature>(data);
            pose.setScale(scale);
            // Each pose is set at the middle of its cell. Heights count upwards, so the first of
            // three rows lies at 2.5 row heights and comes out on top.
            pose.setPosition({poseWidth * (column + 0.5), rowHeight * (rows - row - 0.5)});
            pose.play(row);
            // Nothing is posed yet at this point: the movement plays from its start and stops
            // itself when its share of the time has passed, which takes the ticks that preview
            // runs.
            pose.after(movement.duration * column / steps, [&pose] { pose.pause(); });
        }
    }
    return table;
}

void preview(const Options& options, Log& log)
{
    Files files({});
    files.addSearchPath(programFolder());
    Assets assets(files, log, "res/fonts/arial.ttf", AsyncDelivery::nextTick);
    LayoutReader layouts(assets, "res/cui/newui/styles.json", {640, options.height});

    // When the armature cannot be had, the function returns early and no picture is written.
    std::unique_ptr<Node> subject;
    if (!options.isArmature)
        subject = layouts.load(options.file);
    else if (const auto data = assets.armature(options.file))
        subject = poseTable(data);
    else
        return;

    // The size is taken before the subject moves into the scene, after which the pointer is empty.
    const Size size = subject->size();
    auto scene = std::make_unique<ColorLayer>(space, opaque, size);
    scene->addChild(std::move(subject));
    Director director(size);
    director.runScene(std::move(scene), 0s);
    // These ticks run back to back, without waiting for a clock, and cover 20 seconds of game time
    // so that the poses can reach their pauses.
    for (int tick = 0; tick < 20 * ticksPerSecond; ++tick)
        director.tick();

    // Fractions of a pixel are cut off. The viewport, the window and the capture all use this one
    // size.
    const Viewport whole{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    const Window window({.size = WindowSize{whole.width, whole.height}, .offscreen = true});
    Renderer renderer(files, log, {"res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh"});
    DrawList frame;
    director.draw(frame);
    renderer.render(frame, whole, {whole.width, whole.height});
    // capture is given no frame: it reads back what was just rendered, so it has to follow render.
    savePng(Renderer::capture(whole), options.picture);
}

} // namespace

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): the error hook takes them
{
    Options options;
    CLI::App command("Draws a layout or an armature into a PNG.");
    command.add_option("file", options.file, "Such as res/cui/newui/top.ExportJson")->required();
    command.add_option("picture", options.picture, "The PNG to write")->required();
    command.add_flag("--armature", options.isArmature,
                     "The file is an armature: a row to a movement");
    command.add_option("--height", options.height, "The visible height, for a layout")
        ->check(CLI::Range(960, 1400));
    CLI11_PARSE(command, argc, argv);

    // The log is made outside the hook, as both the hook and the preview use it.
    Log log;
    return runUnderErrorHook(log, [&] { preview(options, log); });
}
