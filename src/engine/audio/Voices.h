#pragma once

#include "engine/core/Time.h"

#include <array>
#include <optional>

namespace engine {

/// Shares the mixer's channels among the effects, so that one that is fired many times a second
/// neither piles up on itself nor leaves the others without a channel.
class Voices {
public:
    static constexpr int channelCount = 32;
    static constexpr int maxPerEffect = 3;
    /// Copies that start closer together than this are heard as one, only louder.
    static constexpr Seconds minGap = 60ms;

    /// The channel on which to start an effect, in place of whatever plays there; nothing when the
    /// effect is better left out. `effect` only tells one effect from another.
    std::optional<int> claim(const void* effect, Seconds now, Seconds length);

private:
    struct Voice {
        const void* effect = nullptr;
        Seconds start{};
        Seconds end{};
    };

    std::array<Voice, channelCount> voices_;
};

} // namespace engine
