#pragma once

#include <exception>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Files;
class Log;

/// A cache's contents by name, which can be searched without making a string.
template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

/// The entry of `cache` under `key`, which `load` makes the first time. An empty answer is kept
/// like any other, so that a missing file is reported once and not on every frame.
template <class Cache, class Key, class Load>
const typename Cache::mapped_type& cached(Cache& cache, const Key& key, Load load)
{
    auto entry = cache.find(key);
    if (entry == cache.end())
        entry = cache.emplace(key, load()).first;
    return entry->second;
}

/// Erases the entries whose shared values nothing but the cache holds.
template <class Cache>
void eraseUnused(Cache& cache)
{
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

/// The folder of the resource `path` followed by `name`.
std::string siblingPath(std::string_view path, std::string_view name);

/// How the caches read files: whatever is missing or malformed is reported with its path, and the
/// game goes on without it.
class ResourceReader {
public:
    ResourceReader(const Files& files, Log& log) : files_(files), log_(log) {}

    /// What `parse` makes of the file's contents; an empty value when there is no such file or
    /// `parse` throws.
    template <class Parse>
    auto load(std::string_view path, Parse parse) const
    {
        return guard(path, [&] { return parse(read(path)); });
    }

    /// What `work` answers; an empty value, and a report about `path`, when it throws.
    template <class Work>
    auto guard(std::string_view path, Work work) const -> decltype(work())
    {
        try {
            return work();
        } catch (const std::exception& error) {
            report(path, error.what());
            return decltype(work())();
        }
    }

    /// Throws when the file cannot be read. Any thread may call it.
    std::string read(std::string_view path) const;
    /// The same for no more than the first `count` bytes.
    std::string readStart(std::string_view path, std::size_t count) const;

    void report(std::string_view path, std::string_view problem) const;

private:
    const Files& files_;
    Log& log_;
};

} // namespace engine
