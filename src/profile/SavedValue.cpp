/*
 * Walks a parsed JSON document and reads values from it without trusting their types or ranges. A
 * SavedValue holds a pointer to a node, null when the node is absent, along with its path and the
 * shared list of repairs. Absent values leave the target alone without a word, while mistyped or
 * out-of-range ones add a line that names the path. Since navigation and reading both accept an
 * absent value, callers can chain lookups without testing each step.
 */
#include "profile/SavedValue.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbilune {

using nlohmann::json;

namespace {

/// Writing JSON recurses, so a value nested without end would overflow the stack.
constexpr int deepestExtra = 32;

bool nestsWithin(const json& value, int depth)
{
    // A plain value fits at any depth, but a collection needs at least one level left, even when
    // empty. A list within a list thus needs a depth of 2. The recursion stops with the depth,
    // however deep the value goes.
    if (!value.is_structured())
        return true;
    return depth > 0 && std::all_of(value.begin(), value.end(), [depth](const json& inner) {
               return nestsWithin(inner, depth - 1);
           });
}

bool isEmptyCollection(const json& value)
{
    // Lets object and elements accept an empty list and an empty object in place of each other,
    // without a repair.
    return value.is_structured() && value.empty();
}

} // namespace

// Both arguments are kept as pointers, so they must outlive this value and all that are derived
// from it.
SavedValue::SavedValue(const json& document, std::vector<std::string>& repairs)
    : value_(&document), repairs_(&repairs)
{}

bool SavedValue::isFlag() const
{
    return value_ && value_->is_boolean();
}

SavedValue SavedValue::object() const
{
    SavedValue result = *this;
    if (value_ && !expect(value_->is_object() || isEmptyCollection(*value_), "an object"))
        result.value_ = nullptr;
    return result;
}

SavedValue SavedValue::operator[](const std::string& key) const
{
    // Asking contains of something that is no object gives false, so at is not reached. The child
    // has its path even when absent, so a repair can still name it.
    return child(value_ && value_->contains(key) ? &value_->at(key) : nullptr, key);
}

std::vector<std::string> SavedValue::keys() const
{
    std::vector<std::string> keys;
    if (value_ && value_->is_object()) {
        for (const auto& member : value_->items())
            keys.push_back(member.key());
    }
    return keys;
}

std::vector<SavedValue> SavedValue::elements(std::size_t limit) const
{
    if (!value_ || !expect(value_->is_array() || isEmptyCollection(*value_), "a list"))
        return {};
    if (value_->size() > limit)
        noteRepair(fmt::format("is cut to {} entries", limit));

    std::vector<SavedValue> elements;
    // Positions in paths count from 1: the first entry of levels is levels.1.
    for (std::size_t index = 0; index < std::min(value_->size(), limit); ++index)
        elements.push_back(child(&value_->at(index), std::to_string(index + 1)));
    return elements;
}

void SavedValue::read(bool& target) const
{
    if (value_ && expect(value_->is_boolean(), "a flag"))
        value_->get_to(target);
}

void SavedValue::read(std::string& target) const
{
    if (value_ && expect(value_->is_string(), "a text"))
        value_->get_to(target);
}

void SavedValue::read(double& target, double low, double high) const
{
    if (!value_ || !expect(value_->is_number(), "a number"))
        return;

    const auto found = value_->get<double>();
    target = std::clamp(found, low, high);
    if (target != found)
        noteRepair(fmt::format("is {} in place of {}", target, found));
}

void SavedValue::read(int& target, int low, int high) const
{
    // A double holds every int exactly. Clamping happens before the cast, so the cast cannot
    // overflow: in a range of 0 to 23, 99 becomes 23, and 7.5 becomes 7 with a note of the lost
    // fraction.
    double number = target;
    read(number, low, high);
    target = static_cast<int>(number);
    if (target != number)
        noteRepair("loses its fraction");
}

void SavedValue::read(std::optional<int>& target, int low, int high) const
{
    // The type is checked before emplace, so a value that is absent or no number leaves the
    // optional as it was instead of filling it with 0.
    if (value_ && expect(value_->is_number(), "a number"))
        read(target.emplace(), low, high);
}

std::optional<int> SavedValue::exactInt() const
{
    if (!value_ || !value_->is_number())
        return std::nullopt;

    const auto number = value_->get<double>();
    // Accepts 3.0 as 3 but refuses 3.5. Nothing is reported here; that is left to the caller, who
    // knows what the number was for.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

ExtraKeys SavedValue::extras(std::initializer_list<std::string_view> known) const
{
    ExtraKeys extras;
    for (const std::string& key : keys()) {
        if (std::ranges::find(known, key) != known.end())
            continue;
        // Extras are kept as JSON text, which encodeProfile parses again when it writes the item.
        if (const json& value = value_->at(key); nestsWithin(value, deepestExtra))
            extras[key] = value.dump();
        else
            (*this)[key].noteRepair("is nested too deeply, and is dropped");
    }
    return extras;
}

void SavedValue::noteRepair(std::string_view what) const
{
    repairs_->push_back(fmt::format("{} {}", path_, what));
}

SavedValue SavedValue::child(const json* value, const std::string& name) const
{
    SavedValue child = *this;
    child.value_ = value;
    // The copy shares the parent's list of repairs and only extends the path, as from depot to
    // depot.equipment.
    child.path_ = path_.empty() ? name : path_ + '.' + name;
    return child;
}

// Hands its first argument back, so that a caller can report a wrong type and branch on it in one
// condition.
bool SavedValue::expect(bool hasRightType, std::string_view type) const
{
    if (!hasRightType)
        noteRepair(fmt::format("is not {}, and takes its default", type));
    return hasRightType;
}

} // namespace orbilune
