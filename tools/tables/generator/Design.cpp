/*
 * Looks up design rows by reference and builds output rows from chosen fields. The lookups share
 * referenceIn, so a reference may be a name or a number, and the numbered fields of flat rows go
 * through ListItem, with listItems to count them and listRows to gather them. A field that is to
 * be copied but is missing is left out of the output rather than filled in.
 */
#include "tables/generator/Design.h"

#include <fmt/format.h>

#include <cmath>

using namespace engine;

namespace orbilune::tables {

namespace {

// Text is taken as a key just as it stands, and any other value is read as a number.
ScriptKey referenceIn(const Record& from, std::string_view field)
{
    if (const auto* name = std::get_if<std::string>(from.table().find(field)))
        return *name;
    return from.number(field);
}

} // namespace

std::optional<Record> findRow(const Record& group, std::string_view table, const Record& from,
                              std::string_view field)
{
    // A missing field, a missing table and a missing row all give the same empty answer, so a
    // caller cannot tell them apart.
    if (!from.has(field) || !group.has(table))
        return std::nullopt;
    return group.record(table).find(referenceIn(from, field));
}

Record referredRow(const Record& group, std::string_view table, const Record& from,
                   std::string_view field)
{
    if (auto row = findRow(group, table, from, field))
        return *row;
    // No return follows, so fail must not come back.
    from.fail(std::string(field),
              fmt::format("is {}, which is no row of {}", referenceText(from, field), table));
}

std::string referenceText(const Record& from, std::string_view field)
{
    const ScriptKey key = referenceIn(from, field);
    const auto* name = std::get_if<std::string>(&key);
    return name ? *name : numberText(std::get<double>(key));
}

ScriptTable mapRows(const Record& table,
                    const std::function<ScriptTable(int id, const Record& row)>& build)
{
    ScriptTable out;
    for (const auto& [id, row] : table.rows())
        out.set(static_cast<double>(id), build(id, row));
    return out;
}

ScriptTable mapList(const Record& list, const std::function<ScriptTable(const Record& row)>& build)
{
    ScriptTable out;
    // With positions 1, 2 and 4 the loop stops at 3, and the row at 4 is not built.
    for (double position = 1; const auto row = list.find(position); ++position)
        out.append(build(*row));
    return out;
}

std::string ListItem::operator()(std::string_view pattern) const
{
    // Item 2 turns "laser#X" into "laser2X". Only the first # is replaced, and a pattern without
    // one throws std::out_of_range.
    return std::string(pattern).replace(pattern.find('#'), 1, std::to_string(number));
}

std::vector<ListItem> listItems(const Record& row, std::string_view leadingPattern)
{
    std::vector<ListItem> items;
    // Counting starts at 1 and ends at the first gap: laser1ID, laser2ID and laser4ID make two
    // items.
    for (ListItem item; row.has(item(leadingPattern)); ++item.number)
        items.push_back(item);
    return items;
}

ScriptTable copyFields(const Record& row, std::initializer_list<CopiedField> fields)
{
    ScriptTable out;
    for (const CopiedField& field : fields) {
        if (const ScriptValue* value = row.table().find(field.from))
            out.set(field.to, *value);
    }
    return out;
}

ScriptTable listRows(const Record& row, std::initializer_list<CopiedField> patterns)
{
    ScriptTable out;
    // The first pattern is read without a check, so the list of patterns must not be empty. An
    // item that lacks one of the other fields still gets its row, without that field.
    for (const ListItem item : listItems(row, patterns.begin()->from)) {
        ScriptTable entry;
        for (const CopiedField& pattern : patterns) {
            if (const ScriptValue* value = row.table().find(item(pattern.from)))
                entry.set(pattern.to, *value);
        }
        out.append(std::move(entry));
    }
    return out;
}

double frames(const Record& row, std::string_view field)
{
    // At 60 frames a second, 0.99 seconds make 59.4 and so 59 frames.
    return std::floor(row.number(field) * framesPerSecond);
}

double framesOrZero(const Record& row, std::string_view field)
{
    return row.has(field) ? frames(row, field) : 0;
}

} // namespace orbilune::tables
