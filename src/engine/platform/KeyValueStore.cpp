/*
 * Keeps flags and whole numbers in memory and writes them to one JSON file when something has
 * changed. The constructor reads the file, setters and `takeFrom` change the entries, and `flush`
 * writes them at once or, while the store is held, leaves that to the last `release`. Three pieces
 * of state steer this: `changed_` says that a write is due, `damaged_` names entries that are kept
 * out of the file, and `setThisRun_` names those that a newer copy must not replace.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/platform/Files.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/SavedJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

using nlohmann::json;

namespace {

/// A store holds a few dozen entries. One far beyond that is damage, and is not read.
constexpr std::uintmax_t largestStore = std::uintmax_t{1} << 20;

} // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log)
{
    if (isTaken(file_) && !read()) {
        // `wasDamaged_` stays true for the whole run, while `fileIsDamaged_` is cleared once the
        // file has been kept aside.
        fileIsDamaged_ = wasDamaged_ = true;
        changed_ = true;
        flush();
    }
}

KeyValueStore::~KeyValueStore() // NOLINT(bugprone-exception-escape)
{
    if (holds_ == 0)
        flush();
}

template <class T>
T KeyValueStore::get(std::string_view key, T fallback) const
{
    const auto entry = entries_.find(key);
    // Nothing is converted between the types: a stored 1 read as a flag gives the fallback.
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
    const auto damaged = damaged_.find(key);
    // An existing entry still holds its old value here, so setting the same value again makes no
    // write due. A damaged entry does, even with an equal value, because the file will now gain
    // it.
    changed_ |= isNew || entry->second != value || damaged != damaged_.end();
    entry->second = value;
    if (damaged != damaged_.end())
        damaged_.erase(damaged);
    // Noted even when the value is the same, since the run has still chosen it over any copy.
    setThisRun_.insert(entry->first);
}

void KeyValueStore::setQuietly(std::string_view key, Value value)
{
    entries_.insert_or_assign(std::string(key), value);
    if (const auto damaged = damaged_.find(key); damaged != damaged_.end())
        damaged_.erase(damaged);
    setThisRun_.emplace(key);
}

KeyValueStore::Entries KeyValueStore::soundEntries() const
{
    Entries sound;
    for (const auto& entry : entries_) {
        if (!isDamaged(entry.first))
            sound.insert(entry);
    }
    return sound;
}

void KeyValueStore::takeFrom(const Entries& newerCopy, bool onlyMissing)
{
    for (const auto& [key, value] : newerCopy) {
        // A key set in this run is newer than the copy and stays as it is.
        const bool isKnown = onlyMissing ? has(key) : setThisRun_.contains(key);
        if (isKnown)
            continue;
        const auto [entry, isNew] = entries_.try_emplace(key, value);
        const auto damaged = damaged_.find(key);
        changed_ |= isNew || entry->second != value || damaged != damaged_.end();
        entry->second = value;
        if (damaged != damaged_.end())
            damaged_.erase(damaged);
    }
}

void KeyValueStore::discard(std::string_view key)
{
    const auto entry = entries_.find(key);
    if (entry == entries_.end())
        return;
    entries_.erase(entry);
    // A damaged entry's file is kept aside already, or will be at the next write.
    if (const auto damaged = damaged_.find(key); damaged != damaged_.end()) {
        damaged_.erase(damaged);
    } else {
        // The file still holds the entry that its reader refused, so the next write must keep that
        // file aside first.
        fileIsDamaged_ = true;
        changed_ = true;
    }
}

void KeyValueStore::flush()
{
    if (holds_ > 0)
        flushIsDue_ = true;
    else
        write();
}

void KeyValueStore::release()
{
    // Each call must answer one `hold`. With two holds and a flush in between, the first release
    // writes nothing and the second writes; with no flush asked for, neither does.
    if (--holds_ == 0 && std::exchange(flushIsDue_, false))
        write();
}

void KeyValueStore::write()
{
    if (!changed_)
        return;
    // The old file may be the only record of what could not be read, so it is not replaced until
    // it has been kept aside. On failure both flags stay set, and the next flush tries again.
    if (fileIsDamaged_ && !keepAside(file_, "is damaged", log_))
        return;
    fileIsDamaged_ = false;

    json object = json::object();
    for (const auto& [key, value] : entries_) {
        // `std::visit` keeps the type, so a flag is written as true or false and reads back as a
        // flag.
        if (!isDamaged(key))
            object[key] = std::visit([](auto held) { return json(held); }, value);
    }

    // `changed_` is cleared only after a successful write, so that a failed one is tried again.
    if (const std::error_code error = replaceFile(file_, object.dump(2) + '\n'))
        log_.warning("Cannot write {}: {}", file_.string(), error.message());
    else
        changed_ = false;
}

/// Takes what it can from the file, and says whether that was all of it.
bool KeyValueStore::read()
{
    json object;
    std::vector<SavedJsonFlaw> flaws;
    if (!readSavedJson(readFile(file_, largestStore).value_or(""), object, flaws) ||
        !object.is_object())
        return false;

    using Limits = std::numeric_limits<int>;
    for (const auto& [key, value] : object.items()) {
        if (value.is_boolean()) {
            entries_[key] = value.get<bool>();
        } else if (value.is_number()) {
            const auto found = value.get<double>();
            // A double holds every int exactly, so only a real misfit differs from `found`: 3.7
            // becomes 3 and 3000000000 becomes 2147483647, both marked as damaged, while 5.0 is a
            // sound 5.
            const double number =
                std::clamp<double>(std::trunc(found), Limits::min(), Limits::max());
            entries_[key] = static_cast<int>(number);
            if (number != found)
                damaged_.insert(key);
        } else {
            flaws.push_back({{key}, "is neither a flag nor a number"});
        }
    }
    // Runs after the entries are filled, since only a flaw in an entry that was kept can mark it.
    // A value of the wrong type was never kept, but its flaw still makes the result false.
    for (const SavedJsonFlaw& flaw : flaws) {
        if (flaw.place.size() == 1 && entries_.contains(flaw.place.front()))
            damaged_.insert(flaw.place.front());
    }
    for (const std::string& key : damaged_)
        log_.warning("{}: {} is damaged, and gives way to any sound copy", file_.string(), key);
    return flaws.empty() && damaged_.empty();
}

} // namespace engine
