#pragma once

#include "engine/core/Log.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Named flags and whole numbers that outlast the run, kept in a file as one flat JSON object.
/// Changes reach the file at `flush`, and when the store is destroyed.
class KeyValueStore {
public:
    using Value = std::variant<bool, int>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// Reads the file if there is one. A damaged one is kept aside, and what is sound in it is
    /// used and written anew. A file that is sound is not written until something changes.
    KeyValueStore(std::filesystem::path file, Log& log);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore(); // NOLINT(bugprone-exception-escape): only for want of memory

    bool has(std::string_view key) const { return entries_.contains(key); }

    /// Whether the file held the entry in a form that had to be mended: a number that is not whole
    /// or does not fit, or a key given twice. A damaged entry reads as the best that was made of
    /// it, loses to any sound copy that its reader has, and is not written back unless it is set.
    bool isDamaged(std::string_view key) const { return damaged_.contains(key); }

    /// Forgets an entry that the store took for sound but its reader does not, such as a balance
    /// below 0. The file that held it is kept aside before the next write.
    void discard(std::string_view key);

    /// `fallback` is the answer when the entry is absent or of the other type.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void set(std::string_view key, Value value);
    /// Changes an entry without making a write due: it reaches the file with the next change.
    void setQuietly(std::string_view key, Value value);

    /// The entries as the file will hold them, without the damaged ones.
    Entries soundEntries() const;

    /// Takes the entries of a copy that is newer than the file, but not those that this run has
    /// set, which are newer still. With `onlyMissing`, takes only the entries that the store lacks.
    void takeFrom(const Entries& newerCopy, bool onlyMissing);

    /// Whether the file was damaged when it was read, so that only some of its entries are known.
    bool wasDamaged() const { return wasDamaged_; }

    /// Writes the file if anything has changed. A failure is reported and leaves the old file
    /// whole; the next flush tries again.
    void flush();

    /// While the store is held, a flush waits until the last hold is released, so that the file
    /// can be written after another that must come first. A store that is still held when it is
    /// destroyed writes nothing.
    void hold() { ++holds_; }
    void release();

private:
    template <class T>
    T get(std::string_view key, T fallback) const;
    bool read();
    void write();

    std::filesystem::path file_;
    Log& log_;
    Entries entries_;
    std::set<std::string, std::less<>> damaged_;
    std::set<std::string, std::less<>> setThisRun_;
    bool changed_ = false;
    bool fileIsDamaged_ = false;
    bool wasDamaged_ = false;
    int holds_ = 0;
    bool flushIsDue_ = false;
};

} // namespace engine
