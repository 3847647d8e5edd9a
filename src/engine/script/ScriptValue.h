#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A script that does not load or run, or whose data is not what its reader needs.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Numbers sort before names.
using ScriptKey = std::variant<double, std::string>;

/// Stands for a value that is not data, such as a function or a boolean.
struct ForeignValue {
    std::string_view typeName;
};

class ScriptTable;
struct ScriptEntry;
using ScriptValue = std::variant<double, std::string, ScriptTable, ForeignValue>;

/// A Lua table as plain data that owes nothing to the state it came from.
class ScriptTable {
public:
    ScriptTable() = default;
    explicit ScriptTable(std::vector<ScriptEntry> entries);

    /// In the order of their keys.
    const std::vector<ScriptEntry>& entries() const { return entries_; }

    const ScriptValue* find(double key) const;
    const ScriptValue* find(std::string_view name) const;

    void set(ScriptKey key, ScriptValue value);

    /// Sets every entry of `other`.
    void merge(ScriptTable other);

    /// Adds a value under the number after the highest, or under 1.
    void append(ScriptValue value);

private:
    std::vector<ScriptEntry> entries_;
};

struct ScriptEntry {
    ScriptKey key;
    ScriptValue value;
};

/// A number rounded to 14 significant digits, as the C conversion "%.14g" writes it.
std::string numberText(double number);

/// Where an entry of the table at `path` is: "enemy[7]" or "enemy[7].trace".
std::string pathTo(std::string_view path, const ScriptKey& key);

} // namespace engine
