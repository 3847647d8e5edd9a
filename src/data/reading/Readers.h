#pragma once

// Each reader turns one module into typed rows, and checks its references against the modules that
// it is given.

#include "data/DataTables.h"
#include "data/reading/ModuleFile.h"

namespace orbilune {

DataEnemy readDataEnemy(ModuleFile file);
DataBoss readDataBoss(ModuleFile file);
DataLevel readDataLevel(ModuleFile file, const DataEnemy& enemies, const DataBoss& bosses);
DataPlayer readDataPlayer(ModuleFile file);
DataProp readDataProp(ModuleFile file, const DataPlayer& player);
DataTask readDataTask(ModuleFile file);

/// The fields that the fighter's guns and the enemies' share.
Emitter readEmitter(const engine::Record& row);

} // namespace orbilune
