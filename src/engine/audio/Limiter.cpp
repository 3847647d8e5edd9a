#include "engine/audio/Limiter.h"

#include <cmath>

namespace engine {

namespace {

constexpr float ceiling = 0.97f;
/// The share of the lost gain that each sample wins back: most of it in a fifth of a second.
constexpr float recovery = 1e-4f;

} // namespace

void Limiter::apply(std::span<float> samples)
{
    for (float& sample : samples) {
        gain_ += (1 - gain_) * recovery;
        if (std::abs(sample) * gain_ > ceiling)
            gain_ = ceiling / std::abs(sample);
        sample *= gain_;
    }
}

} // namespace engine
