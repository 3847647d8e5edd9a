// The resource baker: turns one Lua recipe of art/ into sheets, images and bitmap fonts.

#include "FontBaker.h"
#include "Proof.h"
#include "SheetBaker.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

// The font libraries keep their caches until the process ends, which is no leak of ours.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "detect_leaks=0";
}

namespace {

// An empty path stands for an option that was not given: run skips that output, and the renderer
// keeps no cache.
struct Options {
    std::string recipe;
    std::string art = "art";
    std::string out;
    std::string cache;
    std::string stamp;
    std::string proof;
    double zoom = 1;
};

/// Tells the build system that the recipe is baked, and which files it must watch.
void writeStamp(const std::string& stamp, const std::vector<std::string>& inputs)
{
    const auto escaped = [](const std::string& path) {
        std::string text;
        for (const char letter : path)
            text += letter == ' ' ? "\\ " : std::string(1, letter);
        return text;
    };

    // Stamp "a.stamp" with inputs "x.lua" and "y.lua" gives "a.stamp: x.lua y.lua".
    std::string rule = escaped(stamp) + ":";
    for (const std::string& input : inputs)
        rule += " " + escaped(input);
    bake::writeFile(stamp + ".d", rule + "\n");
    // The stamp comes second, so a fresh stamp has its dependency file beside it.
    bake::writeFile(stamp, "");
}

void run(const Options& options)
{
    const bake::Recipe recipe = bake::readRecipe(options.art, options.recipe);
    // The bake and the proof share this renderer, so with a cache folder the proof reads back the
    // pictures that the bake has just rendered.
    const bake::SvgRenderer renderer(options.cache);

    if (!options.out.empty()) {
        const std::filesystem::path out = options.out;
        for (const bake::SheetRecipe& sheet : recipe.sheets)
            bake::bakeSheet(sheet, renderer, out);
        // An image's name is also its path below the output folder, and its ending picks the
        // format.
        for (const bake::Drawing& image : recipe.images)
            renderer.render(image).save(out / image.name);
        for (const bake::FontRecipe& font : recipe.fonts)
            bake::bakeFont(font, out);
    }
    if (!options.proof.empty())
        bake::proofSheet(recipe, renderer, options.zoom).save(options.proof);
    // This must stay last: a failure in any step above throws past it, and the build does not take
    // the recipe for baked.
    if (!options.stamp.empty())
        writeStamp(options.stamp, recipe.inputs);
}

} // namespace

int main(int argc, char** argv)
try {
    Options options;
    CLI::App command("Bakes one recipe into sheets, images and bitmap fonts.");
    command.add_option("recipe", options.recipe, "The recipe, from the art folder")->required();
    command.add_option("--art", options.art, "The art folder");
    command.add_option("--out", options.out, "The resource folder to write to");
    // The environment variable counts only when the option is not on the command line.
    command.add_option("--cache", options.cache, "Where rendered pictures are kept between runs")
        ->envname("ORBILUNE_BAKE_CACHE");
    command.add_option("--stamp", options.stamp, "A stamp and dependency file for the build");
    command.add_option("--proof", options.proof, "A PNG that shows all that the recipe draws");
    command.add_option("--zoom", options.zoom, "Pixels to a design unit in the proof")
        ->check(CLI::Range(0.05, 8.0));
    // This returns from main by itself for a bad option or for --help, so run starts only with
    // options that passed their checks.
    CLI11_PARSE(command, argc, argv);

    run(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bake: %s\n", error.what());
    return 1;
}
