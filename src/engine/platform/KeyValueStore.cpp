#include "engine/platform/KeyValueStore.h"

#include "engine/platform/Files.h"
#include "engine/platform/SafeFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace engine {

using nlohmann::json;

KeyValueStore::KeyValueStore(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log)
{
    if (isTaken(file_) && !read()) {
        fileIsDamaged_ = true;
        changed_ = true;
        flush();
    }
}

KeyValueStore::~KeyValueStore() // NOLINT(bugprone-exception-escape)
{
    flush();
}

template <class T>
T KeyValueStore::get(std::string_view key, T fallback) const
{
    const auto entry = entries_.find(key);
    const T* value = entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const
{
    return get(key, fallback);
}

int KeyValueStore::getInt(std::string_view key, int fallback) const
{
    return get(key, fallback);
}

void KeyValueStore::set(std::string_view key, Value value)
{
    const auto [entry, isNew] = entries_.try_emplace(std::string(key), value);
    changed_ |= isNew || entry->second != value;
    entry->second = value;
}

void KeyValueStore::flush()
{
    if (!changed_)
        return;
    if (fileIsDamaged_ && !keepAside(file_, "is damaged", log_))
        return;
    fileIsDamaged_ = false;

    json object = json::object();
    for (const auto& [key, value] : entries_)
        object[key] = std::visit([](auto held) { return json(held); }, value);

    if (const std::error_code error = replaceFile(file_, object.dump(2) + '\n'))
        log_.warning("Cannot write {}: {}", file_.string(), error.message());
    else
        changed_ = false;
}

/// Takes what it can from the file, and says whether that was all of it.
bool KeyValueStore::read()
{
    const json object = json::parse(readFile(file_).value_or(""), nullptr, false);
    if (!object.is_object())
        return false;

    using Limits = std::numeric_limits<int>;
    bool sound = true;
    for (const auto& [key, value] : object.items()) {
        if (value.is_boolean()) {
            entries_[key] = value.get<bool>();
        } else if (value.is_number()) {
            const double number = std::clamp<double>(value, Limits::min(), Limits::max());
            entries_[key] = static_cast<int>(number);
            sound &= number == value.get<double>();
        } else {
            sound = false;
        }
    }
    return sound;
}

} // namespace engine
