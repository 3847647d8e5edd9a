/*
 * Each draw steps a 64-bit counter by a fixed amount and scrambles the sum, and every real,
 * integer and UUID is cut from such draws, so the order of calls decides each result.
 */
#include "engine/core/Random.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

std::uint64_t Random::next()
{
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

double Random::real()
{
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53, never 1.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

int Random::integer(int low, int high)
{
    // Counted in 64 bits, as the full range of int holds 2^32 values.
    const auto count = std::max<std::int64_t>(std::int64_t{high} - low + 1, 1);
    return static_cast<int>(low + static_cast<std::int64_t>(real() * static_cast<double>(count)));
}

std::string Random::uuid()
{
    const std::uint64_t high = next();
    const std::uint64_t low = next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                       high & 0xfff, 0x8000 | (low >> 50), low & 0xffffffffffff);
}

} // namespace engine
