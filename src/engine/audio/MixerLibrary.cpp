/*
 * Fills the table of SDL_mixer functions by looking up each exported name. The chain stops at the
 * first name that is not found and answers false, which leaves the rest of the table null.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/platform/LateLibrary.h"

namespace engine {

bool MixerLibrary::findAll(LateLibrary& library, MixerLibrary& mixer)
{
    // The compiler cannot tell whether a name fits the type of its member, and a member without a
    // line here stays null.
    return library.find("Mix_OpenAudioDevice", mixer.openAudioDevice) &&
           library.find("Mix_CloseAudio", mixer.closeAudio) &&
           library.find("Mix_Quit", mixer.quit) &&
           library.find("Mix_AllocateChannels", mixer.allocateChannels) &&
           library.find("Mix_SetPostMix", mixer.setPostMix) &&
           library.find("Mix_LoadMUS_RW", mixer.loadMusic) &&
           library.find("Mix_FreeMusic", mixer.freeMusic) &&
           library.find("Mix_PlayMusic", mixer.playMusic) &&
           library.find("Mix_HaltMusic", mixer.haltMusic) &&
           library.find("Mix_VolumeMusic", mixer.volumeMusic) &&
           library.find("Mix_LoadWAV_RW", mixer.loadEffect) &&
           library.find("Mix_FreeChunk", mixer.freeEffect) &&
           library.find("Mix_PlayChannelTimed", mixer.playEffect) &&
           library.find("Mix_Volume", mixer.volume);
}

} // namespace engine
