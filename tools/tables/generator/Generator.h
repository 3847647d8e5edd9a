#pragma once

#include "tables/generator/Design.h"

#include <filesystem>

namespace orbilune::tables {

/// One table of a module. Its getter is named after it: "levelInfo" has "getLevelInfo".
struct ModuleTable {
    enum class Getter { byId, whole };

    std::string name;
    /// Makes the table from the design group. Without it the design table of the same name is
    /// written as it is.
    ScriptTable (*build)(const Record& group) = nullptr;
    Getter getter = Getter::byId;
};

/// Describes one data-table module and how it comes from the design.
struct Generator {
    std::string module;
    std::string designGroup;
    std::vector<ModuleTable> tables;

    /// A file of Lua text that opens the module, and the tables that it defines.
    std::string preludeFile;
    std::vector<std::string> preludeTables;

    bool emptyLineBeforeGetters = true;
};

Generator enemyGenerator();
Generator levelGenerator();
Generator playerGenerator();
Generator propGenerator();
Generator taskGenerator();

/// The module's text, from the design in `folder`. Throws when the design is faulty.
std::string moduleText(const Generator& generator, const std::filesystem::path& folder);

/// The whole of a generator program, which works in the current directory. A run that stops leaves
/// the earlier module as it was. Answers the exit status.
int runGenerator(const Generator& generator, int argumentCount);

} // namespace orbilune::tables
