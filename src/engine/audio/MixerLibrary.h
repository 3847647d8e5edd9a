#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

/// The functions of SDL_mixer that the sound uses. The library is loaded when the sound card is
/// first opened, after the first frame, and not with the program: its codecs and MIDI synthesiser
/// bring some twenty libraries with them, which would lengthen the launch, and every library in
/// the program's scope lengthens each symbol lookup of those loaded later, such as the graphics
/// driver's as the window is made. It is loaded into a scope of its own, and stays until the end.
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
