/*
 * Turns a Generator description into a Lua module and puts it in place of the module's file in the
 * current directory. runGenerator asks moduleText for the text, which runs the design script in a
 * sandbox, takes one group from it and joins the prelude, the tables, the getters and the closing
 * return. The whole text exists before replaceFile is called, so a fault in the design ends the
 * run with the output untouched.
 */
#include "tables/generator/Generator.h"

#include "engine/platform/Files.h"
#include "engine/platform/SafeFile.h"
#include "engine/script/Sandbox.h"
#include "tables/generator/TableWriter.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace orbilune::tables {

namespace {

constexpr const char* designFile = "data2.lua";
constexpr ScriptLimits designLimits{.time = 60s, .memory = 1 << 30};

std::string readInput(const fs::path& folder, const std::string& name)
{
    auto text = readFile(folder / name);
    if (!text)
        throw std::runtime_error(fmt::format("cannot read {}", name));
    return std::move(*text);
}

ScriptTable loadDesignGroup(const std::string& group, const fs::path& folder)
{
    Sandbox sandbox(designLimits);
    sandbox.trust(folder);
    sandbox.run(readInput(folder, designFile), designFile);
    return sandbox.table(group, group);
}

std::string preludeText(const Generator& generator, const fs::path& folder)
{
    if (generator.preludeFile.empty())
        return {};
    const std::string text = readInput(folder, generator.preludeFile);
    // Without a final line break, the prelude's last line would run into the `local` statement
    // that follows it.
    return text.empty() || text.ends_with('\n') ? text : text + '\n';
}

std::string definitionText(const ModuleTable& table, const Record& group)
{
    // A built table has no place of its own in the design, so its Record takes the table's name as
    // the path that errors show.
    const std::string text = table.build ? tableText({table.build(group), table.name})
                                         : tableText(group.record(table.name));
    return fmt::format("local {} = {}", table.name, text);
}

std::string getterText(const std::string& module, const ModuleTable& table)
{
    const bool byId = table.getter == ModuleTable::Getter::byId;
    std::string stem = table.name;
    // The name must not be empty, since front() of an empty string is undefined.
    stem.front() = static_cast<char>(std::toupper(stem.front()));
    // For the table "level" of dataLevel this gives `function dataLevel.getLevel(id)` with the
    // body `return clone(level[id])`. The text calls clone without defining it here.
    return fmt::format("function {}.get{}({})\n\treturn clone({}{})\nend\n\n", module, stem,
                       byId ? "id" : "", table.name, byId ? "[id]" : "");
}

} // namespace

std::string moduleText(const Generator& generator, const fs::path& folder)
{
    const ScriptTable design = loadDesignGroup(generator.designGroup, folder);
    const Record group(design, generator.designGroup);

    std::string text = preludeText(generator, folder);
    // The tables come before the getters because a Lua function sees a local only if it is
    // declared above the function.
    for (const ModuleTable& table : generator.tables)
        text += definitionText(table, group);

    text += fmt::format("local {} = {{}}\n", generator.module);
    if (generator.emptyLineBeforeGetters)
        text += '\n';
    for (const ModuleTable& table : generator.tables)
        text += getterText(generator.module, table);
    // The prelude already defines these tables, so they get a getter, by id as is the default, and
    // no definition.
    for (const std::string& name : generator.preludeTables)
        text += getterText(generator.module, {name});
    return text + "return " + generator.module;
}

int runGenerator(const Generator& generator, int argumentCount)
{
    const std::string output = generator.module + ".lua";
    try {
        // The count includes the program's own name, so 1 means that no argument was given.
        if (argumentCount > 1)
            throw std::runtime_error("the program takes no arguments; run it beside data2.lua");
        if (const std::error_code error = replaceFile(output, moduleText(generator, ".")))
            throw std::system_error(error, "cannot write " + output);
        return EXIT_SUCCESS;
    } catch (const PlainStop& stop) {
        // A PlainStop goes to standard output word for word, while other errors go to standard
        // error with the output's name. Both end in the failure status.
        fmt::print("{}\n", stop.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} was not written: {}\n", output, error.what());
    }
    return EXIT_FAILURE;
}

} // namespace orbilune::tables
