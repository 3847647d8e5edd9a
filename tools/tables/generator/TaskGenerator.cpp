/*
 * Describes the dataTask module, whose tables are copied from the design and read by id.
 */
#include "tables/generator/Generator.h"

namespace orbilune::tables {

Generator taskGenerator()
{
    return {.module = "dataTask",
            .designGroup = "task",
            .tables = {{"task1"}, {"task2"}, {"task3"}, {"task4"}, {"task5"}}};
}

} // namespace orbilune::tables
