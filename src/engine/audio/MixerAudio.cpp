/*
 * Plays sound through SDL_mixer, reached by a table of functions that is loaded at run time.
 * openAudio() loads the table, opens the card and only then builds a MixerAudio, which closes the
 * card when it is destroyed; if either step fails, a SilentAudio takes its place. A file passes
 * once through load() into a cache that lasts as long as the engine, and an effect must also get a
 * channel from voices_. The finished mix goes through limitMix() on the mixer's thread.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/Voices.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/LateLibrary.h"
#include "engine/platform/MutedStderr.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

constexpr int sampleRate = 44100;
constexpr int speakers = 2;
constexpr int bufferFrames = 1024;
// 44100 frames of 2 floats make 352800 bytes a second, so an effect of 176400 bytes lasts half a
// second.
constexpr double bytesPerSecond = sampleRate * speakers * sizeof(float);

constexpr int forever = -1;
constexpr int noTimeLimit = -1;
constexpr int allChannels = -1;

int mixerVolume(double volume)
{
    // 0.5 becomes 64 of 128. The clamp matters below 0 too, where SDL_mixer takes a negative
    // volume as a query and changes nothing.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

SDL_RWops* streamOver(const std::string& bytes)
{
    // The stream reads the string in place, so the bytes must stay put for as long as it is in
    // use.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The mix is made of floats, which can go past full scale unharmed until the limiter has them.
bool openSoundCard(const MixerLibrary& mixer)
{
    const MutedStderr muted;
    // Set before the card is opened, as that can start SDL's event handling, which would otherwise
    // catch SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The last 0 allows no change of format: SDL converts for the card, and limitMix() and
    // bytesPerSecond can count on these values.
    return mixer.openAudioDevice(sampleRate, AUDIO_F32SYS, speakers, bufferFrames, nullptr, 0) == 0;
}

// Also needed after a failed opening, which may already have started SDL's audio subsystem.
void closeSoundCard(const MixerLibrary& mixer)
{
    mixer.closeAudio();
    mixer.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The length comes in bytes: 8192 of them are 2048 floats, left and right in turn.
void limitMix(void* limiter, Uint8* mix, int byteCount)
{
    static_cast<Limiter*>(limiter)->apply(
        {reinterpret_cast<float*>(mix), static_cast<std::size_t>(byteCount) / sizeof(float)});
}

/// Music is decoded as it plays, from a copy of its file in memory.
struct Track {
    // Declared before the music, so that it is destroyed after it. A decoded Track must not be
    // moved, since a short string would take its bytes to another address.
    std::string bytes;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, nullptr};

    bool decode(const MixerLibrary& mixer, std::string file)
    {
        bytes = std::move(file);
        // SDL_TRUE hands the stream over to the mixer, which frees it even when decoding fails.
        music = {mixer.loadMusic(streamOver(bytes), SDL_TRUE), mixer.freeMusic};
        return music != nullptr;
    }
};

/// An effect is decoded whole.
struct Effect {
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, nullptr};

    bool decode(const MixerLibrary& mixer, const std::string& file)
    {
        chunk = {mixer.loadEffect(streamOver(file), SDL_TRUE), mixer.freeEffect};
        return chunk != nullptr;
    }
};

/// Takes over the open sound card.
class MixerAudio final : public AudioEngine {
public:
    MixerAudio(const MixerLibrary& mixer, const Files& files, Log& log)
        : mixer_(mixer), files_(files), log_(log)
    {
        // As many channels as Voices counts, so that each number it answers exists in the mixer.
        mixer_.allocateChannels(Voices::channelCount);
        mixer_.setPostMix(limitMix, &limiter_);
    }

    ~MixerAudio() override
    {
        // The order matters: first the mixer's thread lets go of limiter_, then the sounds are
        // freed while the library is still up. Left to the members' own destructors, they would be
        // freed after it had shut down.
        mixer_.setPostMix(nullptr, nullptr);
        tracks_.clear();
        effects_.clear();
        closeSoundCard(mixer_);
    }

    void playMusic(std::string_view file, bool loop) override
    {
        // A track that failed to load leaves the current music playing.
        if (Mix_Music* music = track(file))
            mixer_.playMusic(music, loop ? forever : 0);
    }

    void stopMusic() override { mixer_.haltMusic(); }
    void preloadMusic(std::string_view file) override { track(file); }
    void setMusicVolume(double volume) override { mixer_.volumeMusic(mixerVolume(volume)); }

    void playEffect(std::string_view file, bool loop) override
    {
        Mix_Chunk* chunk = effect(file);
        if (!chunk)
            return;
        const Seconds now = std::chrono::milliseconds(SDL_GetTicks64());
        // A looping effect never counts as ended, so its channel is freed only when claim() gives
        // it to another sound.
        const Seconds length = loop ? Seconds::max() : Seconds(chunk->alen / bytesPerSecond);
        if (const auto channel = voices_.claim(chunk, now, length))
            mixer_.playEffect(*channel, chunk, loop ? forever : 0, noTimeLimit);
    }

    void preloadEffect(std::string_view file) override { effect(file); }
    void setEffectsVolume(double volume) override
    {
        mixer_.volume(allChannels, mixerVolume(volume));
    }

private:
    Mix_Music* track(std::string_view file) { return load(tracks_, file).music.get(); }
    Mix_Chunk* effect(std::string_view file) { return load(effects_, file).chunk.get(); }

    // std::less<> finds a string_view without building a string, and a map keeps its entries in
    // place as it grows, which the pointers held by the mixer and by voices_ rely on.
    template <class Sound>
    using Cache = std::map<std::string, Sound, std::less<>>;

    /// A file that fails keeps its empty entry, so that it is tried and reported only once.
    template <class Sound>
    Sound& load(Cache<Sound>& cache, std::string_view file)
    {
        if (const auto found = cache.find(file); found != cache.end())
            return found->second;

        Sound& sound = cache[std::string(file)];
        auto bytes = files_.read(file);
        if (!bytes)
            log_.error("Cannot read the sound {}", file);
        else if (!sound.decode(mixer_, std::move(*bytes)))
            log_.error("Cannot decode the sound {}: {}", file, SDL_GetError());
        return sound;
    }

    const MixerLibrary& mixer_;
    const Files& files_;
    Log& log_;
    Cache<Track> tracks_;
    Cache<Effect> effects_;
    Voices voices_;
    Limiter limiter_; ///< Used only by the mixer's thread.
};

} // namespace

std::unique_ptr<AudioEngine> openAudio(const Files& files, Log& log)
{
    std::string failure;
    const MixerLibrary* mixer = loadLate<MixerLibrary>(failure);
    if (!mixer) {
        log.warning("No sound mixer ({}); the game runs silent", failure);
        return std::make_unique<SilentAudio>();
    }
    if (openSoundCard(*mixer))
        return std::make_unique<MixerAudio>(*mixer, files, log);

    // The error is read before closing, which could overwrite it.
    log.warning("No sound card ({}); the game runs silent", SDL_GetError());
    closeSoundCard(*mixer);
    return std::make_unique<SilentAudio>();
}

} // namespace engine
