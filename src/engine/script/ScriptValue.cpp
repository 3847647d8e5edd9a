/*
 * Keeps the entries of a table in one vector sorted by key, numbers first. The constructor sets up
 * that order, and set and append insert where it holds, which the binary searches rely on. The
 * text functions at the end write numbers and places for messages.
 */
#include "engine/script/ScriptValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Splits the sorted entries cleanly in two, because a variant compares by its alternative first
// and double comes before string.
bool isNumbered(const ScriptEntry& entry)
{
    return std::holds_alternative<double>(entry.key);
}

} // namespace

ScriptTable::ScriptTable(std::vector<ScriptEntry> entries)
{
    // Entries are heavy to move, so their order is found first and each moves once.
    std::vector<ScriptEntry*> order;
    order.reserve(entries.size());
    for (ScriptEntry& entry : entries)
        order.push_back(&entry);
    // The pointers lead into the parameter, which must not grow or shrink until the entries have
    // been moved out.
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->key < b->key; });

    entries_.reserve(order.size());
    for (ScriptEntry* entry : order)
        entries_.push_back(std::move(*entry));
}

const ScriptValue* ScriptTable::find(double key) const
{
    const ScriptKey wanted = key;
    const auto found = std::ranges::lower_bound(entries_, wanted, {}, &ScriptEntry::key);
    // The search stops at the first key not below the wanted one, which may be a greater key or
    // the end.
    return found != entries_.end() && found->key == wanted ? &found->value : nullptr;
}

const ScriptValue* ScriptTable::find(std::string_view name) const
{
    // Walking compares the name as a view; a binary search by ScriptKey would need a string made
    // first.
    for (const ScriptEntry& entry : entries_) {
        if (const auto* key = std::get_if<std::string>(&entry.key); key && *key == name)
            return &entry.value;
    }
    return nullptr;
}

void ScriptTable::set(ScriptKey key, ScriptValue value)
{
    // This is either the entry with the key or the spot where it belongs, so inserting here keeps
    // the order.
    const auto place = std::ranges::lower_bound(entries_, key, {}, &ScriptEntry::key);
    if (place != entries_.end() && place->key == key)
        place->value = std::move(value);
    else
        entries_.insert(place, {std::move(key), std::move(value)});
}

// Where both tables have a key, the value from the other one wins.
void ScriptTable::merge(ScriptTable other)
{
    for (ScriptEntry& entry : other.entries_)
        set(std::move(entry.key), std::move(entry.value));
}

void ScriptTable::append(ScriptValue value)
{
    const auto firstName = std::ranges::partition_point(entries_, isNumbered);
    // Keys 1, 2, 5 and "name" give 6, placed before the name. With no numbered entry the value
    // goes under 1.
    const double highest = firstName == entries_.begin() ? 0 : std::get<double>(firstName[-1].key);
    entries_.insert(firstName, {highest + 1, std::move(value)});
}

std::string numberText(double number)
{
    // Most numbers are small and whole, and those are much quicker to print as integers. An int
    // has no negative zero, which is written "-0".
    const bool isNegativeZero = number == 0 && std::signbit(number);
    // The limit keeps the cast within int. NaN and infinity fail the first comparison and are left
    // to the formatter.
    if (std::abs(number) < 1e9 && number == std::trunc(number) && !isNegativeZero)
        return std::to_string(static_cast<int>(number));
    return fmt::format("{:.14g}", number);
}

std::string pathTo(std::string_view path, const ScriptKey& key)
{
    if (const auto* number = std::get_if<double>(&key))
        return fmt::format("{}[{}]", path, numberText(*number));
    return fmt::format("{}.{}", path, std::get<std::string>(key));
}

} // namespace engine
