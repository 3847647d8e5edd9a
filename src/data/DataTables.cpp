/*
 * Builds the game's data one module at a time, passing tables already read to the readers that
 * take them.
 */
#include "data/DataTables.h"

#include "data/reading/Readers.h"

namespace orbilune {

DataTables loadDataTables(const engine::Files& files, engine::Size visibleSize)
{
    const auto open = [&](const char* module) { return ModuleFile(files, module, visibleSize); };

    DataTables tables;
    tables.dataEnemy = readDataEnemy(open("dataEnemy"));
    tables.dataBoss = readDataBoss(open("dataBoss"));
    // Enemies and bosses must be read before this line, or the reader would be handed empty
    // tables.
    tables.dataLevel = readDataLevel(open("dataLevel"), tables.dataEnemy, tables.dataBoss);
    tables.dataPlayer = readDataPlayer(open("dataPlayer"));
    tables.dataProp = readDataProp(open("dataProp"), tables.dataPlayer);
    tables.dataTask = readDataTask(open("dataTask"));
    return tables;
}

} // namespace orbilune
