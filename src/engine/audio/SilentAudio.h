/*
 * Accepts the calls of an AudioEngine and does nothing, so that callers need not ask whether there
 * is any sound.
 */
#pragma once

#include "engine/audio/AudioEngine.h"

namespace engine {

class SilentAudio : public AudioEngine {
public:
    void playMusic(std::string_view, bool) override {}
    void stopMusic() override {}
    void preloadMusic(std::string_view) override {}
    void setMusicVolume(double) override {}
    void playEffect(std::string_view, bool) override {}
    void preloadEffect(std::string_view) override {}
    void setEffectsVolume(double) override {}
};

} // namespace engine
