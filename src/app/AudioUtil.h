#pragma once

#include "config/Sounds.h"

#include <optional>

namespace engine {
class AudioEngine;
class KeyValueStore;
} // namespace engine

namespace orbilune {

/// The one way to play music and effects, and the two switches that the player keeps them by.
class AudioUtil {
public:
    enum class Repeat { once, loop };

    AudioUtil(engine::AudioEngine& audio, engine::KeyValueStore& store, engine::Platform platform)
        : audio_(audio), store_(store), platform_(platform)
    {}

    /// Reads the switches, or stores them on the first launch. The first play call does this.
    void init();

    /// Each is off until it has been read.
    bool isBgm() const { return isBgm_.value_or(false); }
    bool isSound() const { return isSound_.value_or(false); }

    /// The music that is playing already goes on.
    void playBGMusic(Sound music, Repeat repeat = Repeat::once);
    void playEffect(Sound effect, Repeat repeat = Repeat::once);

    void preloadMusic(Sound music);
    void preloadEffect(Sound effect);

    /// Muted music goes on unheard.
    void muteBGMusic() { switchMusic(false); }
    void openBGMusic() { switchMusic(true); }
    void muteEffect() { switchEffects(false); }
    void openEffect() { switchEffects(true); }

private:
    void switchMusic(bool on);
    void switchEffects(bool on);

    engine::AudioEngine& audio_;
    engine::KeyValueStore& store_;
    engine::Platform platform_;
    std::optional<bool> isBgm_;
    std::optional<bool> isSound_;
    std::optional<Sound> currentMusic_;
};

} // namespace orbilune
