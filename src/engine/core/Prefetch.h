#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

namespace engine {

/// How many places ahead a walk over objects that lie apart on the heap asks for the next one.
/// Drawing or moving a sprite takes about as long as fetching one from memory; a few of them cover
/// a fetch even on a busy machine.
inline constexpr std::ptrdiff_t prefetchDistance = 4;

/// Asks the processor to start bringing the memory at `address` into the cache, without waiting.
/// It is a hint, and reads nothing that the program can see: any address will do.
inline void prefetch(const void* address)
{
    __builtin_prefetch(address);
}

/// Asks for the object that `first[prefetchDistance]` points at, if that place is before `last`.
/// A walk that calls it for each of its pointers finds each object waiting in the cache.
///
/// Only the start of the object is asked for, unless `bytes` says how much of it the walk reads:
/// a bullet spans several cache lines, and a walk that reads all of them would wait for each.
template <class Iterator>
void prefetchAhead(Iterator first, Iterator last, std::size_t bytes = 1)
{
    if (last - first <= prefetchDistance)
        return;
    constexpr std::size_t line = 64;
    // Beyond a few lines the asking costs more than the waiting that it saves.
    bytes = std::min<std::size_t>(bytes, 6 * line);
    const auto* start = reinterpret_cast<const char*>(std::to_address(first[prefetchDistance]));
    for (std::size_t offset = 0; offset < bytes; offset += line)
        prefetch(start + offset);
    // The last line may begin past the last step, as the object need not start at a line.
    if (bytes > line)
        prefetch(start + bytes - 1);
}

} // namespace engine
