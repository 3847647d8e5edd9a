#pragma once

#include "data/DataBoss.h"
#include "data/DataEnemy.h"
#include "data/DataLevel.h"
#include "data/DataPlayer.h"
#include "data/DataProp.h"
#include "data/DataTask.h"
#include "engine/core/Geometry.h"

namespace engine {
class Files;
}

namespace orbilune {

/// The game's static data. Every getter answers a copy, or nothing for an id without a row.
struct DataTables {
    DataEnemy dataEnemy;
    DataLevel dataLevel;
    DataBoss dataBoss;
    DataPlayer dataPlayer;
    DataProp dataProp;
    DataTask dataTask;
};

/// Reads the six modules in "res/tables/"; regions and spawn points follow `visibleSize`.
/// Every reference in the result resolves. A missing field, a wrong type or a broken reference
/// throws a std::runtime_error that names the file, the row and the field.
DataTables loadDataTables(const engine::Files& files, engine::Size visibleSize);

} // namespace orbilune
