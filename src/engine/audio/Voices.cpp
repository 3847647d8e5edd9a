#include "engine/audio/Voices.h"

#include <algorithm>

namespace engine {

std::optional<int> Voices::claim(const void* effect, Seconds now, Seconds length)
{
    int copies = 0;
    Voice* oldestCopy = nullptr;
    for (Voice& voice : voices_) {
        if (voice.effect != effect || voice.end <= now)
            continue;
        if (now - voice.start < minGap)
            return std::nullopt;
        ++copies;
        if (!oldestCopy || voice.start < oldestCopy->start)
            oldestCopy = &voice;
    }

    // The voice that ends first is a free one if there is any, and else the least missed.
    Voice* chosen =
        copies >= maxPerEffect ? oldestCopy : &*std::ranges::min_element(voices_, {}, &Voice::end);
    *chosen = {effect, now, now + length};
    return static_cast<int>(chosen - voices_.data());
}

} // namespace engine
