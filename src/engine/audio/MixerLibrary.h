#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

/// The functions of SDL_mixer that the sound uses. The library is a `LateLibrary`, loaded when the
/// sound card is first opened, after the first frame: its codecs and MIDI synthesiser bring some
/// twenty libraries with them.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_SetPostMix) setPostMix = nullptr;
    decltype(&Mix_LoadMUS_RW) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) loadEffect = nullptr;
    decltype(&Mix_FreeChunk) freeEffect = nullptr;
    decltype(&Mix_PlayChannelTimed) playEffect = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
};

/// Loads the mixer the first time, and answers it, or nothing when it or one of its functions
/// cannot be found; `failure` then says why. Any thread may call it.
const MixerLibrary* loadMixer(std::string& failure);

} // namespace engine
