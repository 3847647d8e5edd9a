/*
 * Decodes the game's sound files for both platforms and checks their levels and their ends. The
 * fixture opens SDL_mixer on a dummy driver, `decode` returns a sound's left channel as floats,
 * and the free functions measure those samples. Sounds listed in `music` are held to the rules for
 * looping tracks, and the others in `all` to those for effects.
 */
#include "config/Sounds.h"
#include "engine/platform/Folders.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

namespace orbilune {
namespace {

using namespace engine;
using namespace GAME_SOUND;

using Samples = std::span<const float>;

// The device is opened at this rate and the mixer converts what it loads to it, so sample counts
// can be turned into times whatever the file's own rate.
constexpr int sampleRate = 44100;
constexpr std::array platforms{Platform::desktop, Platform::android};
// A sound in `all` that is missing here is tested as an effect, and would have to end in silence.
constexpr std::array music{MENU_BG, GAME_BG_0, GAME_BG_1, GAME_BOSS_BG};

double seconds(Samples samples)
{
    return static_cast<double>(samples.size()) / sampleRate;
}

// The largest distance from zero on either side: samples from -0.8 to 0.5 give 0.8. There must be
// at least one sample.
double peak(Samples samples)
{
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

// The mean power against full scale: a constant 0.1 has a power of 0.01, which is -20 dB.
double decibels(Samples samples)
{
    // Starting just above zero keeps the logarithm finite for pure silence.
    double energy = 1e-12;
    for (double sample : samples)
        energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

/// The level of the loudest tenth of a second, wherever it falls.
double loudness(Samples samples)
{
    // Windows of 4410 samples start 441 apart, so they overlap and a short burst is not split
    // between two of them. Samples too few for one window give -200.
    constexpr std::size_t window = sampleRate / 10, step = sampleRate / 100;
    double loudest = -200;
    for (std::size_t start = 0; start + window <= samples.size(); start += step)
        loudest = std::max(loudest, decibels(samples.subspan(start, window)));
    return loudest;
}

// The largest jump between neighbouring samples, which shows how abrupt the sound itself is.
double steepestStep(Samples samples)
{
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

/// Hears the sounds as the game does: through the mixer's own decoders.
class BakedSounds : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The final 0 forbids the device to differ from what is asked for. `decode` relies on that
        // when it reads the chunk as stereo floats.
        ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0);
    }

    void TearDown() override
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// The left channel.
    static std::vector<float> decode(Sound sound, Platform platform = Platform::desktop)
    {
        const auto path = programFolder() / sound.path(platform);
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk)
            throw std::runtime_error(path.string() + ": " + Mix_GetError());

        // `alen` counts bytes, and the two channels alternate, so the left one has the even
        // indices. The span only views the chunk, hence the copy before the chunk is freed.
        const Samples stereo(reinterpret_cast<float*>(chunk->abuf), chunk->alen / sizeof(float));
        std::vector<float> left(stereo.size() / 2);
        for (std::size_t i = 0; i < left.size(); ++i)
            left[i] = stereo[2 * i];
        Mix_FreeChunk(chunk);
        return left;
    }
};

TEST_F(BakedSounds, EffectsAreAudibleUnclippedAndEndInSilence)
{
    for (Sound sound : all) {
        if (std::ranges::count(music, sound) > 0)
            continue;
        for (Platform platform : platforms) {
            SCOPED_TRACE(sound.path(platform));
            const auto samples = decode(sound, platform);
            EXPECT_LT(peak(samples), 0.95);
            EXPECT_NEAR(loudness(samples), -20, 10);
            // The last 50 samples are about a millisecond; were they louder, the effect would
            // break off with a click.
            EXPECT_LT(peak(Samples(samples).last(50)), 0.005);
        }
    }
}

TEST_F(BakedSounds, EffectsAreLevelAndTheOnesHeardMostAreTheQuietest)
{
    // Measured plainly, without the weighting by which the baker levels them: it moves a level by a
    // decibel or two, and less than the margins here.
    const auto often = {BOOM_EFFECT, GET_DIAMOND_EFFECT, TOUCH_EFFECT};
    for (Platform platform : platforms) {
        std::vector<std::pair<Sound, double>> others;
        for (Sound sound : all) {
            if (std::ranges::count(music, sound) == 0 && std::ranges::count(often, sound) == 0)
                others.emplace_back(sound, loudness(decode(sound, platform)));
        }
        // Sorting by level puts the quietest first and the median in the middle. The frequent
        // effects are kept out of the list, as they would pull both down.
        std::ranges::sort(others, {}, &std::pair<Sound, double>::second);
        const double median = others[others.size() / 2].second, quietest = others.front().second;

        for (const auto& [sound, level] : others)
            EXPECT_NEAR(level, median, 2) << sound.path(platform);
        for (Sound sound : often)
            EXPECT_LT(loudness(decode(sound, platform)), quietest - 3) << sound.path(platform);
    }
}

TEST_F(BakedSounds, MusicIsLevelAndLoopsWithoutAGapOrAClick)
{
    // 220 samples, or 5 ms, at either end of the track.
    constexpr std::size_t edge = sampleRate / 200;
    for (Sound sound : music) {
        std::vector<std::size_t> lengths;
        for (Platform platform : platforms) {
            SCOPED_TRACE(sound.path(platform));
            const auto samples = decode(sound, platform);
            ASSERT_GE(seconds(samples), 45);
            EXPECT_LT(peak(samples), 0.95);
            EXPECT_NEAR(decibels(samples), -21, 3);

            const Samples first = Samples(samples).first(edge), last = Samples(samples).last(edge);
            // The quieter of the two ends must still sound, or the loop would have a gap.
            EXPECT_GT(std::min(decibels(first), decibels(last)), -45);
            // When the track loops, its last sample is followed by its first. That jump may be at
            // most twice the steepest one near the ends, so it doesn't stand out as a click.
            EXPECT_LT(std::abs(first.front() - last.back()),
                      std::max(steepestStep(first), steepestStep(last)) * 2);
            lengths.push_back(samples.size());
        }
        // Both platforms' files must decode to the same number of samples; silence added by an
        // encoder would make one longer.
        EXPECT_EQ(lengths.front(), lengths.back()) << "padding in " << sound.stem << ".mp3";
    }
}

} // namespace
} // namespace orbilune
