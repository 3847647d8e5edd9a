/*
 * Reads five task tables into one common row type. Each kind of task has a reader that fills only
 * the fields it uses and leaves the rest at their defaults, and a shared lambda reads a table and
 * checks its id range.
 */
#include "data/reading/Readers.h"

using namespace engine;

namespace orbilune {

namespace {

TaskRow readLevelTask(const Record& row)
{
    // The level must be one of the map levels; the equipment tasks set no upper limit.
    return {.level = row.integer("level", 1, mapLevelCount),
            .star = row.integer("star", 1),
            .diamond = row.integer("diamond", 0),
            .describe = row.text("describe"),
            .type = row.integer("type")};
}

TaskRow readEquipmentTask(const Record& row)
{
    return {.level = row.integer("level", 1),
            .diamond = row.integer("diamond", 0),
            .describe = row.text("describe"),
            .type = row.integer("type")};
}

TaskRow readCounterTask(const Record& row)
{
    return {.num = row.integer("num", 1),
            .diamond = row.integer("diamond", 0),
            .describe = row.text("describe"),
            .type = row.integer("type")};
}

TaskRow readWinTask(const Record& row)
{
    // These tasks give energy where the others give diamonds.
    return {.num = row.integer("num", 1),
            .energy = row.integer("energy", 0),
            .describe = row.text("describe"),
            .type = row.integer("type")};
}

} // namespace

DataTask readDataTask(ModuleFile file)
{
    const auto read = [&](const char* name, auto readTask, int firstId, int count) {
        auto tasks = file.readRows(name, readTask);
        file.requireRows(name, tasks, firstId, count);
        return tasks;
    };
    // Each table has its own id range: task3 needs 201 to 210, task4 501 to 505 and task5 601 to
    // 603.
    return DataTask({.task1 = read("task1", readLevelTask, 1, mapLevelCount),
                     .task2 = read("task2", readLevelTask, 101, mapLevelCount),
                     .task3 = read("task3", readEquipmentTask, 201, 10),
                     .task4 = read("task4", readCounterTask, 501, 5),
                     .task5 = read("task5", readWinTask, 601, 3)});
}

} // namespace orbilune
