/*
 * Drives FramePacer with made-up times instead of a real clock, and checks how many ticks it
 * grants per frame on different displays, with jitter and after a stall.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace engine {
namespace {

/// The ticks of each frame of a minute of the main loop. With a rate of 0 there is no vsync.
std::vector<int> ticksOfAMinute(double refreshRate)
{
    std::vector<int> frames;
    Seconds now{0};
    FramePacer pacer(now);
    while (now < 60s) {
        frames.push_back(pacer.beginFrame(now));
        now += 3ms;
        // Waits for the next vsync: at 60 Hz a frame done at 3 ms is shown at 16.7 ms.
        if (refreshRate > 0)
            now = Seconds(std::ceil(now.count() * refreshRate) / refreshRate);
        now += pacer.sleepTime(now);
        // The lateness cycles through 1, 2, 0.5, 1.5 and 0 ms, so runs are repeatable.
        now += 1.0ms * (frames.size() * 7 % 5) / 2; // the system wakes us up to 2 ms late
    }
    return frames;
}

TEST(FramePacer, RunsSixtyTicksASecondOnAnyDisplayAndNeverSpins)
{
    for (double rate : {0.0, 30.0, 50.0, 59.94, 60.0, 75.0, 144.0}) {
        const auto frames = ticksOfAMinute(rate);
        EXPECT_NEAR(std::reduce(frames.begin(), frames.end()), 3600, 3) << rate << " Hz";
        // Without the sleep, a loop with no vsync would take about 4 ms a frame and reach some
        // 15000 frames.
        EXPECT_LT(frames.size(), 3620u) << rate << " Hz";
    }
}

TEST(FramePacer, NoisyFramesAtSixtyHertzRunOneTickEachWhateverTheirPhase)
{
    for (double phase : {0.0, 0.25, 0.49, 0.5, 0.75, 0.99}) {
        FramePacer pacer(0s);
        pacer.beginFrame(tickLength * phase);
        int uneven = 0;
        for (int frame = 1; frame <= 600; ++frame) {
            // Alternating signs make the gaps between frames swing between about 12.7 and 20.7 ms.
            const Seconds noise = frame % 2 == 0 ? 2ms : -2ms;
            uneven += pacer.beginFrame(tickLength * (frame + phase) + noise) != 1;
        }
        EXPECT_LE(uneven, 1) << "at phase " << phase;
    }
}

TEST(FramePacer, ForgetsMostOfAStall)
{
    FramePacer pacer(0s);

    // Ten seconds are worth 600 ticks. The next frame gets one again, so the excess is not carried
    // over.
    EXPECT_EQ(pacer.beginFrame(10s), FramePacer::maxTicksPerFrame);
    EXPECT_EQ(pacer.beginFrame(10s + tickLength), 1);
}

} // namespace
} // namespace engine
