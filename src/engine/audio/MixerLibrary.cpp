#include "engine/audio/MixerLibrary.h"

#include <SDL_loadso.h>

#include <optional>

namespace engine {

namespace {

#if defined(_WIN32)
constexpr const char* libraryFile = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* libraryFile = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* libraryFile = "libSDL2_mixer-2.0.so.0";
#endif

struct Loaded {
    std::optional<MixerLibrary> mixer;
    std::string failure;
};

template <class Function>
bool find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

Loaded load()
{
    // Never unloaded: the mixer's libraries keep threads and handlers of their own.
    void* library = SDL_LoadObject(libraryFile);
    if (!library)
        return {{}, SDL_GetError()};

    MixerLibrary mixer;
    const bool found = find(library, "Mix_OpenAudioDevice", mixer.openAudioDevice) &&
                       find(library, "Mix_CloseAudio", mixer.closeAudio) &&
                       find(library, "Mix_Quit", mixer.quit) &&
                       find(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
                       find(library, "Mix_SetPostMix", mixer.setPostMix) &&
                       find(library, "Mix_LoadMUS_RW", mixer.loadMusic) &&
                       find(library, "Mix_FreeMusic", mixer.freeMusic) &&
                       find(library, "Mix_PlayMusic", mixer.playMusic) &&
                       find(library, "Mix_HaltMusic", mixer.haltMusic) &&
                       find(library, "Mix_VolumeMusic", mixer.volumeMusic) &&
                       find(library, "Mix_LoadWAV_RW", mixer.loadEffect) &&
                       find(library, "Mix_FreeChunk", mixer.freeEffect) &&
                       find(library, "Mix_PlayChannelTimed", mixer.playEffect) &&
                       find(library, "Mix_Volume", mixer.volume);
    if (!found)
        return {{}, SDL_GetError()};
    return {mixer, {}};
}

} // namespace

const MixerLibrary* loadMixer(std::string& failure)
{
    static const Loaded loaded = load();
    failure = loaded.failure;
    return loaded.mixer ? &*loaded.mixer : nullptr;
}

} // namespace engine
