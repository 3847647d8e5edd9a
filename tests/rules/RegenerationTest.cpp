#include "rules/Regeneration.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace orbilune;

TEST(Regeneration, TimeAwayHasEvenMonthsButNeverRunsBackwards)
{
    constexpr int hour = 3600;
    const struct {
        const char* what;
        DateTime then, now;
        std::int64_t seconds;
    } cases[]{
        {"the same day", {2026, 3, 14, 8, 57, 55}, {2026, 3, 14, 10, 0, 0}, 3725},
        {"a short month", {2026, 2, 28, 10, 0, 0}, {2026, 3, 1, 10, 0, 0}, 72 * hour},
        {"a long month", {2026, 1, 31, 22, 0, 0}, {2026, 2, 1, 6, 0, 0}, 8 * hour},
        {"new year", {2025, 12, 31, 23, 0, 0}, {2026, 1, 1, 1, 0, 0}, 2 * hour},
        {"the clock set back", {2026, 3, 14, 10, 0, 0}, {2026, 3, 13, 10, 0, 0}, 0},
        {"set back into a 31st", {2026, 2, 1, 1, 0, 0}, {2026, 1, 31, 23, 0, 0}, 0},
    };
    for (const auto& [what, then, now, seconds] : cases)
        EXPECT_EQ(secondsAway(then, now), seconds) << what;
}
