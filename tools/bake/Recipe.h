#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// One SVG document and the number of pixels that it is rendered to.
struct Drawing {
    std::string name;
    std::string svg;
    int width = 0;
    int height = 0;
};

struct FrameRecipe {
    Drawing drawing;
    double density = 1;                         ///< Pixels to a design unit.
    std::optional<std::array<double, 4>> slice; ///< Left, top, right and bottom caps, in units.
    std::string page;                           ///< Empty in a sheet of one texture.
};

struct SheetRecipe {
    std::string list;
    std::string texture;
    std::vector<FrameRecipe> frames;
};

/// Sizes are in design units and colours are 0xRRGGBB.
struct FontRecipe {
    std::string path;
    std::string face;
    bool bold = true;
    double size = 0;
    double density = 1;
    double outline = 0;
    unsigned outlineColor = 0;
    unsigned topColor = 0;
    unsigned bottomColor = 0;
    std::vector<char32_t> characters;
};

/// What one Lua recipe asks for. Its paths are relative to the resource folder.
struct Recipe {
    std::vector<SheetRecipe> sheets;
    std::vector<Drawing> images;
    std::vector<FontRecipe> fonts;
    std::vector<std::string> inputs; ///< Every file that the recipe read.
};

/// Runs the recipe `name` of the art folder. Throws when it fails.
Recipe readRecipe(const std::filesystem::path& artFolder, const std::string& name);

} // namespace bake
