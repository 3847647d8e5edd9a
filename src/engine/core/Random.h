#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A SplitMix64 generator. The standard distributions differ between libraries; this one gives the
/// same draws from the same seed everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    void seed(std::uint64_t value) { state_ = value; }

    /// A uniform real in [0, 1).
    double real();

    /// A uniform real in [low, high).
    double between(double low, double high) { return low + (high - low) * real(); }

    /// A uniform integer in [low, high]; `low` when the range is empty.
    int integer(int low, int high);

    /// Makes one draw and says whether it fell below `probability`.
    bool chance(double probability) { return real() < probability; }

    /// A version 4 UUID in its usual text form.
    std::string uuid();

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace engine
