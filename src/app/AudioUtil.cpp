/*
 * Plays sounds through the audio engine under two stored switches, one for music and one for
 * effects. The first play call loads the switches, and later changes set the volume and are saved
 * at once.
 */
#include "app/AudioUtil.h"

#include "config/Keys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/KeyValueStore.h"

namespace orbilune {

void AudioUtil::init()
{
    // The marker is set with both switches before one flush, so later launches keep the player's
    // choices.
    if (!store_.getBool(GAME_KEY::IS_AUDIO_INIT)) {
        for (const auto key : {GAME_KEY::IS_BGM, GAME_KEY::IS_SOUND, GAME_KEY::IS_AUDIO_INIT})
            store_.setBool(key, true);
        store_.flush();
    }
    isBgm_ = store_.getBool(GAME_KEY::IS_BGM);
    isSound_ = store_.getBool(GAME_KEY::IS_SOUND);
    audio_.setMusicVolume(isBgm() ? 1 : 0);
    audio_.setEffectsVolume(isSound() ? 1 : 0);
}

void AudioUtil::playBGMusic(Sound music, Repeat repeat)
{
    if (!isBgm_.has_value())
        init();
    // A request made while music is off is dropped without being remembered, so a later call can
    // still start that track.
    if (music == currentMusic_ || !isBgm())
        return;

    currentMusic_ = music;
    audio_.stopMusic();
    audio_.playMusic(music.path(platform_), repeat == Repeat::loop);
}

void AudioUtil::playEffect(Sound effect, Repeat repeat)
{
    if (!isSound_.has_value())
        init();
    if (isSound())
        audio_.playEffect(effect.path(platform_), repeat == Repeat::loop);
}

void AudioUtil::preloadMusic(Sound music)
{
    audio_.preloadMusic(music.path(platform_));
}

void AudioUtil::preloadEffect(Sound effect)
{
    audio_.preloadEffect(effect.path(platform_));
}

void AudioUtil::switchMusic(bool on)
{
    // The volume changes but the track is not stopped, so currentMusic_ stays valid.
    isBgm_ = on;
    audio_.setMusicVolume(on ? 1 : 0);
    store_.setBool(GAME_KEY::IS_BGM, on);
    store_.flush();
}

void AudioUtil::switchEffects(bool on)
{
    isSound_ = on;
    audio_.setEffectsVolume(on ? 1 : 0);
    store_.setBool(GAME_KEY::IS_SOUND, on);
    store_.flush();
}

} // namespace orbilune
