#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Files;
class Log;

/// Plays one track of music at a time, and any number of effects. Files are resource names, such
/// as "res/media/touch.mp3"; each is read once, when it is first preloaded or played. Volumes run
/// from 0 to 1.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void playMusic(std::string_view file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void preloadMusic(std::string_view file) = 0;
    /// At 0 the track goes on unheard.
    virtual void setMusicVolume(double volume) = 0;

    virtual void playEffect(std::string_view file, bool loop) = 0;
    virtual void preloadEffect(std::string_view file) = 0;
    virtual void setEffectsVolume(double volume) = 0;
};

/// Opens the sound card. When there is none, it says so and answers an engine that plays nothing.
/// `files` and `log` must outlive the engine.
std::unique_ptr<AudioEngine> openAudio(const Files& files, Log& log);

} // namespace engine
