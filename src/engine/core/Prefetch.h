#pragma once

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
template <class Iterator>
void prefetchAhead(Iterator first, Iterator last)
{
    if (last - first > prefetchDistance)
        prefetch(std::to_address(first[prefetchDistance]));
}

} // namespace engine
