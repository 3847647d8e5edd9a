#pragma once

#include <span>

namespace engine {

/// Turns the mix down for a moment when the sounds in it add up to more than full scale.
class Limiter {
public:
    void apply(std::span<float> samples);

private:
    float gain_ = 1;
};

} // namespace engine
