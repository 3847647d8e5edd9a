/*
 * Runs a Lua recipe in a sandbox and turns the table that it leaves in the global `declared` into
 * plain structures. readRecipe fills in the driver, runs it and hands each part of the result to a
 * reader of its own, sheets passing through readSheet and then readFrame. A row that breaks a rule
 * is reported through the Record that holds it.
 */
#include "Recipe.h"

#include "engine/script/Record.h"
#include "engine/script/Sandbox.h"

#include <fmt/core.h>

using namespace engine;
using namespace std::chrono_literals;

namespace bake {
namespace {

constexpr ScriptLimits recipeLimits{.time = 10min, .memory = 256 << 20};

// art/lib/art.lua runs the recipe, checks what it declares and answers with plain tables.
constexpr const char* driver = R"(
    local folder, name = [==[{}]==], [==[{}]==]
    package.path = folder .. "/lib/?.lua;" .. package.path
    declared = require("art").run(folder, name)
)";

Drawing readDrawing(const Record& row)
{
    return {row.text("name"), row.text("svg"), row.integer("width"), row.integer("height")};
}

FrameRecipe readFrame(const Record& row)
{
    FrameRecipe frame{readDrawing(row), row.number("density")};
    frame.page = row.text("page");
    if (const auto slice = row.find("slice")) {
        // The order is left, top, right, bottom. Without a slice the field stays empty, which
        // bakePage takes as leave to trim the frame.
        const std::vector<double> caps = slice->numberList();
        if (caps.size() != 4)
            row.fail("slice", "is neither one number nor four");
        frame.slice = {caps[0], caps[1], caps[2], caps[3]};
    }
    return frame;
}

SheetRecipe readSheet(const Record& row)
{
    return {row.text("list"), row.text("texture"), readList(row.record("contents"), readFrame)};
}

FontRecipe readFont(const Record& row)
{
    const auto color = [&](const char* field) -> unsigned {
        return row.integer(field, 0, 0xffffff);
    };
    // This needs a name, because begin() and end() below must come from one and the same vector.
    const std::vector<int> codes = row.record("codes").integerList();
    return {
        .path = row.text("path"),
        .face = row.text("face"),
        .bold = row.text("weight") == "bold",
        .size = row.number("size"),
        .density = row.number("density"),
        .outline = row.number("outline"),
        .outlineColor = color("outlineColor"),
        .topColor = color("top"),
        .bottomColor = color("bottom"),
        .characters = {codes.begin(), codes.end()},
    };
}

} // namespace

Recipe readRecipe(const std::filesystem::path& artFolder, const std::string& name)
{
    Sandbox sandbox(recipeLimits);
    sandbox.trust(artFolder);
    // The two {} of the driver become the folder and the name. They stand in Lua long brackets, so
    // quotes and backslashes in a path need no escaping. Any other brace in the driver would have
    // to be doubled for fmt.
    sandbox.run(fmt::format(driver, artFolder.string(), name), "recipe");

    const ScriptTable table = sandbox.table("declared", name);
    const Record declared(table, name);
    return {readList(declared.record("sheets"), readSheet),
            readList(declared.record("images"), readDrawing),
            readList(declared.record("fonts"), readFont), declared.record("inputs").textList()};
}

} // namespace bake
