#pragma once

#include "data/Table.h"

#include <string>
#include <utility>

namespace orbilune {

/// What a task asks for and what it gives. Fields that its kind does not use are 0.
struct TaskRow {
    int level = 0; ///< A map level id, or the equipment level to reach.
    int star = 0;
    int num = 0; ///< The count that a daily counter must reach.
    int diamond = 0;
    int energy = 0;
    std::string describe;
    int type = 0;
};

class DataTask {
public:
    struct Tables {
        Table<TaskRow> task1; ///< From 1: clear a map level.
        Table<TaskRow> task2; ///< From 101: win a map level with three stars.
        Table<TaskRow> task3; ///< From 201: raise a piece of equipment to a level.
        Table<TaskRow> task4; ///< From 501, daily: strengthen, advance or draw.
        Table<TaskRow> task5; ///< From 601, daily: win normal, elite or boss levels.
    };

    DataTask() = default;
    explicit DataTask(Tables tables) : tables_(std::move(tables)) {}

    std::optional<TaskRow> getTask1(int id) const { return copyOfRow(tables_.task1, id); }
    std::optional<TaskRow> getTask2(int id) const { return copyOfRow(tables_.task2, id); }
    std::optional<TaskRow> getTask3(int id) const { return copyOfRow(tables_.task3, id); }
    std::optional<TaskRow> getTask4(int id) const { return copyOfRow(tables_.task4, id); }
    std::optional<TaskRow> getTask5(int id) const { return copyOfRow(tables_.task5, id); }

    const Tables& tables() const { return tables_; }

private:
    Tables tables_;
};

} // namespace orbilune
