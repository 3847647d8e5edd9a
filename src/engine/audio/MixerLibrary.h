#pragma once

#include <SDL_mixer.h>

#include <string_view>

namespace engine {

class LateLibrary;

/// The functions of SDL_mixer that the sound uses, as `loadLate` loads them: when the sound card is
/// first opened, after the first frame, for its codecs and MIDI synthesiser bring some twenty
/// libraries with them.
struct MixerLibrary {
    static constexpr std::string_view companion = "SDL2_mixer";
    static bool findAll(LateLibrary& library, MixerLibrary& mixer);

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

} // namespace engine
