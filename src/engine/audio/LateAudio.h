#pragma once

#include "engine/audio/AudioEngine.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Stands in for the sound card until it is opened. Opening it can take a tenth of a second while
/// the system tries one sound driver after another, and the first picture should not wait for that.
/// Until then the engine keeps the music that should be playing and the volumes, and hands them
/// over on opening; an effect played before then is not heard.
class LateAudio final : public AudioEngine {
public:
    using Opener = std::function<std::unique_ptr<AudioEngine>()>;

    explicit LateAudio(Opener open);
    ~LateAudio() override;

    /// Opens the sound card; later calls do nothing.
    void open();

    void playMusic(std::string_view file, bool loop) override;
    void stopMusic() override;
    void preloadMusic(std::string_view file) override;
    void setMusicVolume(double volume) override;

    void playEffect(std::string_view file, bool loop) override;
    void preloadEffect(std::string_view file) override;
    void setEffectsVolume(double volume) override;

private:
    struct Music {
        std::string file;
        bool loop;
    };

    /// Hands the call to the sound card, and says whether there was one to take it.
    template <class... Params, class... Args>
    bool pass(void (AudioEngine::*call)(Params...), Args&&... args);

    Opener open_;
    std::unique_ptr<AudioEngine> card_;
    std::optional<Music> music_;
    std::optional<double> musicVolume_;
    std::optional<double> effectsVolume_;
};

} // namespace engine
