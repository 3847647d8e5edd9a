/*
 * Runs one Lua table module in a sandbox and supplies the field checks that several readers share.
 * The script has already run once the constructor returns, so tables can be read straight away.
 * Each check hands back the value it tested or fails through the row, which names the field.
 */
#include "data/reading/ModuleFile.h"

#include "engine/platform/Files.h"

using namespace engine;

namespace orbilune {

ModuleFile::ModuleFile(const Files& files, std::string_view module, Size visibleSize)
    : fileName_("res/tables/" + std::string(module) + ".lua")
{
    const auto source = files.read(fileName_);
    if (!source)
        throw ScriptError(fileName_ + " cannot be read");

    // Offered before the run, because the module's code can only use `display` if it exists by
    // then.
    sandbox_.offer("display", {{"width", visibleSize.width}, {"height", visibleSize.height}});
    sandbox_.run(*source, fileName_);
}

double probability(const Record& row, const std::string& field)
{
    const double value = row.number(field);
    if (value < 0 || value > 1)
        row.fail(field, "is not between 0 and 1");
    return value;
}

double positiveNumber(const Record& row, const std::string& field)
{
    const double value = row.number(field);
    // Zero is refused here, while probability accepts both its ends, 0 and 1.
    if (value <= 0)
        row.fail(field, "is not above 0");
    return value;
}

int itemCode(const Record& row, const std::string& field)
{
    const int code = row.integer(field);
    if (itemKind(code) == ItemKind::none)
        row.fail(field, "is " + std::to_string(code) + ", which is no item code");
    return code;
}

} // namespace orbilune
