#include "engine/audio/LateAudio.h"

namespace engine {

LateAudio::LateAudio(Opener open) : open_(std::move(open)) {}

LateAudio::~LateAudio() = default;

void LateAudio::open()
{
    if (card_)
        return;
    card_ = open_();
    if (musicVolume_)
        card_->setMusicVolume(*musicVolume_);
    if (effectsVolume_)
        card_->setEffectsVolume(*effectsVolume_);
    if (music_)
        card_->playMusic(music_->file, music_->loop);
}

void LateAudio::playMusic(std::string_view file, bool loop)
{
    if (card_)
        card_->playMusic(file, loop);
    else
        music_ = Music{std::string(file), loop};
}

void LateAudio::stopMusic()
{
    if (card_)
        card_->stopMusic();
    else
        music_.reset();
}

void LateAudio::preloadMusic(std::string_view file)
{
    if (card_)
        card_->preloadMusic(file);
}

void LateAudio::setMusicVolume(double volume)
{
    if (card_)
        card_->setMusicVolume(volume);
    else
        musicVolume_ = volume;
}

void LateAudio::playEffect(std::string_view file, bool loop)
{
    if (card_)
        card_->playEffect(file, loop);
}

void LateAudio::preloadEffect(std::string_view file)
{
    if (card_)
        card_->preloadEffect(file);
}

void LateAudio::setEffectsVolume(double volume)
{
    if (card_)
        card_->setEffectsVolume(volume);
    else
        effectsVolume_ = volume;
}

} // namespace engine
