/*
 * Tests the sound engine from its parts up: how `Voices` shares out channels, how `Limiter` tames
 * peaks, what `openAudio` reports and plays, and what `LateAudio` keeps until it is opened. The
 * `Audio` fixture picks an SDL driver through the environment and records the log, so no test
 * needs a sound card. For `LateAudio`, `CallLog` takes the engine's place and turns each call into
 * a line of text whose order can be compared.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/LateAudio.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Voices.h"
#include "engine/platform/Files.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

#include <SDL_mixer.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One effect asks for a channel on every tick for a second and gets it 15 times. The shots last 2
// s, so none has ended by then, and they still keep to `maxPerEffect` channels and off the
// alarm's.
TEST(Voices, ARapidEffectIsThinnedOutAndLeavesTheOthersTheirChannels)
{
    Voices voices;
    // An effect is known by its address: both values are 0, yet these are two effects.
    const int alarm = 0, shot = 0;
    const auto alarmChannel = voices.claim(&alarm, 0s, 4s);

    std::set<int> shotChannels;
    int shots = 0;
    for (int tick = 0; tick < ticksPerSecond; ++tick) {
        if (const auto channel = voices.claim(&shot, tick * tickLength, 2s)) {
            shotChannels.insert(*channel);
            ++shots;
        }
    }

    EXPECT_EQ(shots, 15);
    EXPECT_EQ(shotChannels.size(), Voices::maxPerEffect);
    EXPECT_FALSE(shotChannels.contains(alarmChannel.value()));
}

TEST(Voices, WithEveryChannelBusyTheSoundNearestItsEndGivesWay)
{
    Voices voices;
    // One effect for each channel and one more to compete for them; again only the addresses
    // count.
    const std::array<int, Voices::channelCount + 1> effects{};
    const auto shortest = voices.claim(&effects[0], 0s, 2s);
    for (std::size_t i = 1; i < Voices::channelCount; ++i)
        EXPECT_NE(voices.claim(&effects[i], 0s, Seconds::max()), shortest);

    // After 1 s the first sound has 1 s left and the others go on without end, so the newcomer
    // gets the first one's channel.
    EXPECT_EQ(voices.claim(&effects.back(), 1s, 1s), shortest);
}

TEST(Limiter, TouchesOnlyWhatWouldClipAndThenLetsGo)
{
    // Two samples far beyond full scale follow one that fits, and the long run of 0.5 gives the
    // limiter time to recover.
    std::vector<float> mix{0.9f, 3, -4};
    mix.resize(88200, 0.5f);

    Limiter().apply(mix);

    // Compared exactly: a sample ahead of the peak must not be changed at all. The peaks must land
    // between 0.9 and 1, and the end must be back at its own level.
    EXPECT_EQ(mix[0], 0.9f);
    EXPECT_NEAR(mix[1], 0.95, 0.05);
    EXPECT_NEAR(mix[2], -0.95, 0.05);
    EXPECT_NEAR(mix.back(), 0.5, 0.01);
}

// `files` is built from the folder's path, so `folder` has to be declared before it. Each test's
// engine is a local of the test body and is gone before these members are.
class Audio : public testing::Test {
protected:
    std::unique_ptr<AudioEngine> openWithDriver(const char* driver)
    {
        // SDL reads the variable when audio is opened, so it must be set before `openAudio`.
        setenv("SDL_AUDIODRIVER", driver, 1);
        files.addSearchPath(folder.path());
        return openAudio(files, log);
    }

    testing_support::TempFolder folder;
    Files files{folder.path()};
    testing_support::RecordingLog log;
};

TEST_F(Audio, WithNoSoundCardItSaysSoOnceAndCarriesOn)
{
    // No SDL driver has this name, so opening fails as it would without a sound card. The two
    // calls after it must add neither a warning nor an error.
    const auto audio = openWithDriver("unplugged");
    audio->playMusic("tune.mp3", true);
    audio->playEffect("ping.mp3", false);

    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("No sound card")));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Audio, AMissingOrBrokenFileIsReportedOnceByName)
{
    folder.write("broken.mp3", "this is no sound");
    folder.write("empty.ogg", "");
    const auto audio = openWithDriver("dummy");

    // The second round asks for the same three files again, and the exact list below leaves no
    // room for a second report of any.
    for (int time = 0; time < 2; ++time) {
        audio->playEffect("missing.mp3", false);
        audio->playEffect("broken.mp3", false);
        audio->playMusic("empty.ogg", true);
    }

    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("missing.mp3"), HasSubstr("broken.mp3"),
                                        HasSubstr("empty.ogg")));
}

TEST_F(Audio, WhatIsPreloadedPlaysWithoutItsFile)
{
    const auto file = folder.path() / "ping.mp3";
    std::filesystem::copy(testing_support::programFolder() / "res/media/touch.mp3", file);
    const auto audio = openWithDriver("dummy");
    audio->preloadMusic("ping.mp3");
    audio->preloadEffect("ping.mp3");
    // With the file gone, only what the preloading kept in memory can be played.
    std::filesystem::remove(file);

    audio->playMusic("ping.mp3", true);
    audio->playEffect("ping.mp3", true);

    EXPECT_TRUE(Mix_PlayingMusic());
    // Counts the channels in use, which leaves out the music. The effect is looped so that it
    // can't end before this line.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_THAT(log.errors, IsEmpty());
}

/// Writes down every call that reaches it.
class CallLog final : public AudioEngine {
public:
    // Keeps a reference, so the list must outlive the log.
    explicit CallLog(std::vector<std::string>& calls) : calls_(calls) {}

    void playMusic(std::string_view file, bool loop) override
    {
        note(fmt::format("music {} {}", file, loop ? "looped" : "once"));
    }
    void stopMusic() override { note("stop"); }
    void preloadMusic(std::string_view file) override { note(fmt::format("load {}", file)); }
    void setMusicVolume(double volume) override { note(fmt::format("music volume {}", volume)); }
    void playEffect(std::string_view file, bool) override { note(fmt::format("effect {}", file)); }
    void preloadEffect(std::string_view file) override { note(fmt::format("load {}", file)); }
    void setEffectsVolume(double volume) override
    {
        note(fmt::format("effects volume {}", volume));
    }

private:
    void note(std::string call) { calls_.push_back(std::move(call)); }

    std::vector<std::string>& calls_;
};

// Before `open`, only the latest state is kept: the first track was stopped and replaced, so it
// never reaches the engine, and the early effect and preload are dropped. On opening, the volumes
// come before the music, so that it doesn't start at the wrong level. The second `open` does
// nothing, and later calls go straight through.
TEST(LateAudio, HandsTheMusicAndTheVolumesToTheSoundCardWhenItOpens)
{
    std::vector<std::string> calls;
    int openings = 0;
    LateAudio audio([&] {
        ++openings;
        return std::make_unique<CallLog>(calls);
    });

    audio.playMusic("res/media/gamebg0.mp3", true);
    audio.stopMusic();
    audio.playMusic("res/media/menubg.mp3", true);
    audio.setMusicVolume(0);
    audio.setEffectsVolume(0.5);
    audio.playEffect("res/media/touch.mp3", false);
    audio.preloadEffect("res/media/boom.mp3");
    EXPECT_EQ(openings, 0);

    audio.open();
    audio.open();
    audio.playEffect("res/media/touch.mp3", false);
    audio.stopMusic();

    EXPECT_EQ(openings, 1);
    EXPECT_THAT(calls, ElementsAre("music volume 0", "effects volume 0.5",
                                   "music res/media/menubg.mp3 looped",
                                   "effect res/media/touch.mp3", "stop"));
}

} // namespace
} // namespace engine
