/*
 * Turns the entries of a ScriptTable into checked C++ values, or throws a ScriptError that begins
 * with the path of the entry at fault. A reader looks its entry up and passes the pointer, null
 * when there is none, to expect, which tests presence, kind and finiteness; whole numbers then go
 * on to wholeNumber for their range. The list readers walk listEntries, while the row readers walk
 * the whole table and take each key as an id. Nested records point into the same tree of tables
 * and carry a longer path.
 */
#include "engine/script/Record.h"

#include <fmt/format.h>

#include <cmath>
#include <type_traits>

namespace engine {

namespace {

// A foreign value answers with the type name it was stored with, so a message can read "is a
// boolean, not a number".
std::string_view kindOf(const ScriptValue& value)
{
    if (const auto* foreign = std::get_if<ForeignValue>(&value))
        return foreign->typeName;
    if (std::holds_alternative<double>(value))
        return "number";
    return std::holds_alternative<std::string>(value) ? "string" : "table";
}

// Field names are made into keys only on the way to an error.
ScriptKey asKey(std::string_view field)
{
    return std::string(field);
}

// Lets the templates below call asKey on field names and keys alike; a key passes through
// uncopied.
const ScriptKey& asKey(const ScriptKey& key)
{
    return key;
}

} // namespace

// A null value means that the entry was not found. The reference returned leads into the table
// itself, so it is good only while that table lives unchanged.
template <class Kind, class Key>
const Kind& Record::expect(const Key& key, const ScriptValue* value) const
{
    if (!value)
        fail(asKey(key), "is missing");
    const auto* wanted = std::get_if<Kind>(value);
    // The default Kind is made just to be named: a text field that holds 3 "is a number, not a
    // string".
    if (!wanted)
        fail(asKey(key), fmt::format("is a {}, not a {}", kindOf(*value), kindOf(Kind{})));
    // Lua arithmetic can give infinity or NaN, as 1/0 does, and neither gets past this point.
    if constexpr (std::is_same_v<Kind, double>) {
        if (!std::isfinite(*wanted))
            fail(asKey(key), "is not a finite number");
    }
    return *wanted;
}

// With a range of 0 to 1, 0.5 fails as not whole and 2 as above 1.
template <class Key>
int Record::wholeNumber(const Key& key, double number, int lowest, int highest) const
{
    if (number != std::trunc(number))
        fail(asKey(key), fmt::format("is {}, not a whole number", number));
    if (number < lowest)
        fail(asKey(key), fmt::format("is {}, which is below {}", number, lowest));
    if (number > highest)
        fail(asKey(key), fmt::format("is {}, which is above {}", number, highest));
    // The bounds are ints and have been compared as doubles, so the number fits; converting one
    // out of range would be undefined.
    return static_cast<int>(number);
}

double Record::number(std::string_view field) const
{
    return expect<double>(field, table_->find(field));
}

std::optional<double> Record::optionalNumber(std::string_view field) const
{
    const ScriptValue* value = table_->find(field);
    // Absence gives nothing, but an entry of the wrong kind still throws.
    return value ? std::optional(expect<double>(field, value)) : std::nullopt;
}

int Record::integer(std::string_view field, int lowest, int highest) const
{
    return wholeNumber(field, number(field), lowest, highest);
}

std::optional<int> Record::optionalInteger(std::string_view field, int lowest, int highest) const
{
    const auto value = optionalNumber(field);
    return value ? std::optional(wholeNumber(field, *value, lowest, highest)) : std::nullopt;
}

bool Record::flag(std::string_view field) const
{
    // An absent flag is an empty optional, which never equals 1. A 2 throws instead of counting as
    // set.
    return optionalInteger(field, 0, 1) == 1;
}

const std::string& Record::text(std::string_view field) const
{
    return expect<std::string>(field, table_->find(field));
}

Record Record::record(std::string_view field) const
{
    return {expect<ScriptTable>(field, table_->find(field)), pathTo(path_, asKey(field))};
}

std::optional<Record> Record::find(const ScriptKey& key) const
{
    // The visit picks the overload of find that suits the kind of key.
    const ScriptValue* value = std::visit([&](const auto& k) { return table_->find(k); }, key);
    if (!value)
        return std::nullopt;
    // An entry that is there but is no table throws; it does not count as absent.
    return Record(expect<ScriptTable>(key, value), pathTo(path_, key));
}

std::vector<Record> Record::list() const
{
    std::vector<Record> records;
    for (const ScriptEntry* entry : listEntries())
        records.push_back(recordOf(*entry));
    return records;
}

std::vector<double> Record::numberList() const
{
    std::vector<double> numbers;
    for (const ScriptEntry* entry : listEntries())
        numbers.push_back(expect<double>(entry->key, &entry->value));
    return numbers;
}

std::vector<int> Record::integerList() const
{
    std::vector<int> integers;
    for (const ScriptEntry* entry : listEntries())
        integers.push_back(integerOf(*entry));
    return integers;
}

std::vector<std::string> Record::textList() const
{
    std::vector<std::string> texts;
    for (const ScriptEntry* entry : listEntries())
        texts.push_back(expect<std::string>(entry->key, &entry->value));
    return texts;
}

// The table is sorted by key, so the ids come out rising. Unlike in the lists, gaps are fine, but
// a named entry throws.
std::vector<std::pair<int, Record>> Record::rows() const
{
    std::vector<std::pair<int, Record>> rows;
    for (const ScriptEntry& entry : table_->entries())
        rows.emplace_back(idOf(entry), recordOf(entry));
    return rows;
}

std::vector<std::pair<int, int>> Record::integerRows() const
{
    std::vector<std::pair<int, int>> rows;
    for (const ScriptEntry& entry : table_->entries())
        rows.emplace_back(idOf(entry), integerOf(entry));
    return rows;
}

void Record::fail(const ScriptKey& key, std::string_view problem) const
{
    throw ScriptError(fmt::format("{} {}", pathTo(path_, key), problem));
}

void Record::fail(std::string_view problem) const
{
    // Without a key, the problem is put down to the table itself.
    throw ScriptError(fmt::format("{} {}", path_, problem));
}

Record Record::recordOf(const ScriptEntry& entry) const
{
    return {expect<ScriptTable>(entry.key, &entry.value), pathTo(path_, entry.key)};
}

int Record::integerOf(const ScriptEntry& entry) const
{
    // The range is all of int, so 3000000000 throws instead of wrapping.
    const double number = expect<double>(entry.key, &entry.value);
    return wholeNumber(entry.key, number, lowestInteger, highestInteger);
}

int Record::idOf(const ScriptEntry& entry) const
{
    const auto* id = std::get_if<double>(&entry.key);
    if (!id)
        fail(entry.key, "has a name in place of an id");
    return wholeNumber(entry.key, *id, lowestInteger, highestInteger);
}

// The pointers lead into the table's own entries and hold only while it stays unchanged.
std::vector<const ScriptEntry*> Record::listEntries() const
{
    std::vector<const ScriptEntry*> list;
    for (const ScriptEntry& entry : table_->entries()) {
        const auto* position = std::get_if<double>(&entry.key);
        // Numbers sort before names, so the first name ends the numbered part.
        if (!position)
            break;
        // Keys rise, so each must be one more than the count so far. Keys 1, 2 and 4 fail at 4,
        // which "stands where entry 3 should"; a key of 0 fails at once.
        if (*position != static_cast<double>(list.size() + 1))
            fail(entry.key, fmt::format("stands where entry {} should", list.size() + 1));
        list.push_back(&entry);
    }
    return list;
}

} // namespace engine
