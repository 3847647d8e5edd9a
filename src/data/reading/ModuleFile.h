#pragma once

#include "data/ItemIds.h"
#include "data/Table.h"
#include "engine/core/Geometry.h"
#include "engine/script/Record.h"
#include "engine/script/Sandbox.h"

#include <type_traits>

namespace engine {
class Files;
}

namespace orbilune {

/// One module of "res/tables/", run in a sandbox of its own.
class ModuleFile {
public:
    ModuleFile(const engine::Files& files, std::string_view module, engine::Size visibleSize);

    /// What `read` makes of the module's table `name`.
    template <class Read>
    auto readWhole(const std::string& name, Read read)
    {
        const engine::ScriptTable table = sandbox_.table(name, pathOf(name));
        return read(engine::Record(table, pathOf(name)));
    }

    /// What `readRow` makes of each row. It is given the row, or the id and the row.
    template <class ReadRow>
    auto readRows(const std::string& name, ReadRow readRow)
    {
        const auto read = [&](int id, const engine::Record& row) {
            if constexpr (std::is_invocable_v<ReadRow, const engine::Record&>)
                return readRow(row);
            else
                return readRow(id, row);
        };
        return readWhole(name, [&](const engine::Record& table) {
            Table<decltype(read(0, table))> rows;
            for (const auto& [id, row] : table.rows())
                rows.emplace_hint(rows.end(), id, read(id, row));
            return rows;
        });
    }

    /// Insists on the `count` rows from `first` on, which the game asks for without looking.
    template <class Row>
    void requireRows(const std::string& name, const Table<Row>& rows, int first, int count) const
    {
        for (int id = first; id < first + count; ++id) {
            if (!rows.contains(id))
                throw engine::ScriptError(engine::pathTo(pathOf(name), double(id)) + " is missing");
        }
    }

private:
    std::string pathOf(const std::string& table) const { return fileName_ + ": " + table; }

    std::string fileName_;
    engine::Sandbox sandbox_;
};

/// A list that must have exactly `Count` entries, as an array.
template <std::size_t Count, class Item>
std::array<Item, Count> exactly(const engine::Record& record, std::vector<Item> items)
{
    if (items.size() != Count)
        record.fail("does not have exactly " + std::to_string(Count) + " entries");
    std::array<Item, Count> array{};
    std::move(items.begin(), items.end(), array.begin());
    return array;
}

/// A field that holds the id of a row of `table`, whose name is `tableName`.
template <class Row>
int reference(const engine::Record& row, const std::string& field, const Table<Row>& table,
              const char* tableName)
{
    const int id = row.integer(field);
    if (!table.contains(id))
        row.fail(field, "is " + std::to_string(id) + ", which is no row of " + tableName);
    return id;
}

double probability(const engine::Record& row, const std::string& field);
double positiveNumber(const engine::Record& row, const std::string& field);
int itemCode(const engine::Record& row, const std::string& field);

} // namespace orbilune
