#pragma once

#include "engine/script/ScriptValue.h"

#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

/// Reads a script table field by field. Whatever is missing or of the wrong kind throws a
/// ScriptError that says where it is. The table must outlive the record.
class Record {
public:
    static constexpr int lowestInteger = std::numeric_limits<int>::min();
    static constexpr int highestInteger = std::numeric_limits<int>::max();

    /// `path` names the table in messages.
    Record(const ScriptTable& table, std::string path) : table_(&table), path_(std::move(path)) {}

    const ScriptTable& table() const { return *table_; }
    const std::string& path() const { return path_; }
    bool has(std::string_view field) const { return table_->find(field) != nullptr; }

    /// Numbers are always finite.
    double number(std::string_view field) const;
    std::optional<double> optionalNumber(std::string_view field) const;

    int integer(std::string_view field, int lowest = lowestInteger,
                int highest = highestInteger) const;
    std::optional<int> optionalInteger(std::string_view field, int lowest = lowestInteger,
                                       int highest = highestInteger) const;

    /// 1 is set; 0 or nothing is not.
    bool flag(std::string_view field) const;

    const std::string& text(std::string_view field) const;

    Record record(std::string_view field) const;

    /// The record under any key, or nothing when there is no such entry.
    std::optional<Record> find(const ScriptKey& key) const;

    /// The numbered entries, which must run from 1 without a gap. Named fields are passed over.
    std::vector<Record> list() const;
    std::vector<double> numberList() const;
    std::vector<int> integerList() const;
    std::vector<std::string> textList() const;

    /// Every entry, in the order of their keys, which must be whole numbers.
    std::vector<std::pair<int, Record>> rows() const;
    std::vector<std::pair<int, int>> integerRows() const;

    /// `problem` follows the name of the entry: "is too large".
    [[noreturn]] void fail(const ScriptKey& key, std::string_view problem) const;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    template <class Kind, class Key>
    const Kind& expect(const Key& key, const ScriptValue* value) const;
    template <class Key>
    int wholeNumber(const Key& key, double number, int lowest, int highest) const;

    Record recordOf(const ScriptEntry& entry) const;
    int integerOf(const ScriptEntry& entry) const;
    int idOf(const ScriptEntry& entry) const;
    std::vector<const ScriptEntry*> listEntries() const;

    const ScriptTable* table_;
    std::string path_;
};

/// What `read` makes of each of the numbered entries of `record`.
template <class Read>
auto readList(const Record& record, Read read)
{
    std::vector<std::invoke_result_t<Read, const Record&>> items;
    for (const Record& item : record.list())
        items.push_back(read(item));
    return items;
}

} // namespace engine
