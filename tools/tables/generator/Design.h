#pragma once

// What the generators share for reading design rows and building output rows.

#include "engine/script/Record.h"

#include <functional>
#include <initializer_list>

namespace orbilune::tables {

using engine::Record;
using engine::ScriptTable;

inline constexpr double framesPerSecond = 60;

/// A stop whose message goes to the console just as it is.
class PlainStop : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The row of the group's table that `field` of `from` refers to, if there is one.
std::optional<Record> findRow(const Record& group, std::string_view table, const Record& from,
                              std::string_view field);

/// The same, for a reference that must resolve.
Record referredRow(const Record& group, std::string_view table, const Record& from,
                   std::string_view field);

/// A reference as a message shows it.
std::string referenceText(const Record& from, std::string_view field);

/// Builds one output row from each row of a design table, under the same key.
ScriptTable mapRows(const Record& table,
                    const std::function<ScriptTable(int id, const Record& row)>& build);

/// The same for a design list, which ends at its first missing position.
ScriptTable mapList(const Record& list, const std::function<ScriptTable(const Record& row)>& build);

/// One item of a list that a flat row spells with running numbers: "laser1ID", "laser1X"...
struct ListItem {
    int number = 1;

    /// The name of this item's field, from a pattern such as "laser#X".
    std::string operator()(std::string_view pattern) const;
};

/// The items 1, 2 and so on for as long as `row` has the field `leadingPattern`.
std::vector<ListItem> listItems(const Record& row, std::string_view leadingPattern);

/// A field to copy, under its own name or another.
struct CopiedField {
    CopiedField(const char* name) : to(name), from(name) {}
    CopiedField(const char* name, std::string source) : to(name), from(std::move(source)) {}

    std::string to;
    std::string from;
};

/// A new row with those of the fields that `row` has.
ScriptTable copyFields(const Record& row, std::initializer_list<CopiedField> fields);

/// A row for each item of a numbered list, with a field for each pattern: from {"x", "laser#X"},
/// the rows take laser1X, laser2X and so on as x. The first pattern counts the items.
ScriptTable listRows(const Record& row, std::initializer_list<CopiedField> patterns);

/// A field in seconds as whole frames, rounded down.
double frames(const Record& row, std::string_view field);
double framesOrZero(const Record& row, std::string_view field);

} // namespace orbilune::tables
