/*
 * Reads the star rewards and the weapon parts of the bosses from one module. A weapon row is a
 * list of phases, and each phase is a list of parts, so two nested readList calls end in readPart.
 */
#include "data/reading/Readers.h"

using namespace engine;

namespace orbilune {

namespace {

BossWeaponPart readPart(const Record& row)
{
    const auto ids = row.record("id").integerRows();
    return {.name = row.text("name"),
            .isLock = row.flag("isLock"),
            .id = {ids.begin(), ids.end()},
            .hits = row.record("hits").textList(),
            .changes = row.record("changes").textList()};
}

BossWeaponParts readParts(const Record& model)
{
    const auto readPhase = [](const Record& phase) { return readList(phase, readPart); };
    // A row with more or fewer phases than the fixed array holds fails here.
    return exactly<std::tuple_size_v<BossWeaponParts>>(model, readList(model, readPhase));
}

BossStars readStars(const Record& row)
{
    return exactly<starKinds.size()>(row, row.integerList());
}

} // namespace

DataBoss readDataBoss(ModuleFile file)
{
    return DataBoss({file.readRows("rewardData", readStars), file.readRows("wData", readParts)});
}

} // namespace orbilune
