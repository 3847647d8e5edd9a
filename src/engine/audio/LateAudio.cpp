/*
 * Gathers calls until open() has a card, then forwards them through pass(), whose answer tells a
 * setter whether it must remember the value itself. Before opening, a later track or volume
 * replaces the earlier one, and preloads are dropped like effects. Nothing here locks, so open()
 * must not run alongside the other calls.
 */
#include "engine/audio/LateAudio.h"

#include <utility>

namespace engine {

LateAudio::LateAudio(Opener open) : open_(std::move(open)) {}

LateAudio::~LateAudio() = default;

void LateAudio::open()
{
    if (card_)
        return;
    // The opener must answer an engine and not null, since what follows calls straight through it.
    card_ = open_();
    if (musicVolume_)
        card_->setMusicVolume(*musicVolume_);
    if (effectsVolume_)
        card_->setEffectsVolume(*effectsVolume_);
    // Comes after the volumes, so that the track does not start at the wrong loudness.
    if (music_)
        card_->playMusic(music_->file, music_->loop);
}

template <class... Params, class... Args>
bool LateAudio::pass(void (AudioEngine::*call)(Params...), Args&&... args)
{
    if (!card_)
        return false;
    ((*card_).*call)(std::forward<Args>(args)...);
    return true;
}

void LateAudio::playMusic(std::string_view file, bool loop)
{
    if (!pass(&AudioEngine::playMusic, file, loop))
        music_ = Music{std::string(file), loop};
}

void LateAudio::stopMusic()
{
    if (!pass(&AudioEngine::stopMusic))
        music_.reset();
}

void LateAudio::preloadMusic(std::string_view file)
{
    pass(&AudioEngine::preloadMusic, file);
}

void LateAudio::setMusicVolume(double volume)
{
    if (!pass(&AudioEngine::setMusicVolume, volume))
        musicVolume_ = volume;
}

void LateAudio::playEffect(std::string_view file, bool loop)
{
    pass(&AudioEngine::playEffect, file, loop);
}

void LateAudio::preloadEffect(std::string_view file)
{
    pass(&AudioEngine::preloadEffect, file);
}

void LateAudio::setEffectsVolume(double volume)
{
    if (!pass(&AudioEngine::setEffectsVolume, volume))
        effectsVolume_ = volume;
}

} // namespace engine
