/*
 * Pins down the small core helpers by worked examples: headings and transforms, random integers,
 * the conversion between dates and seconds, and UTF-8 decoding and cutting. The tests share no
 * state.
 */
#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

TEST(Geometry, HeadingsStartUpAndGrowClockwise)
{
    for (auto [degrees, offset] : {std::pair{0.0, Vec2{0, 1}}, {90.0, {1, 0}}, {180.0, {0, -1}}}) {
        EXPECT_NEAR(length(direction(degrees) - offset), 0, 1e-12) << degrees;
        EXPECT_NEAR(heading(offset), degrees, 1e-12);
    }
}

TEST(Geometry, InverseUndoesATransformAndAFlatOneHitsNothing)
{
    const Transform skewed{{2, 1}, {-1, 3}, {10, 20}};
    EXPECT_NEAR(length(skewed.inverse().apply(skewed.apply(Vec2{4, 5})) - Vec2{4, 5}), 0, 1e-12);

    // Both axes are zero, so no true inverse exists. The point (10, 20) lies inside the rectangle,
    // so an inverse that fell back to doing nothing would wrongly hit.
    const Transform flat{{0, 0}, {0, 0}, {10, 20}};
    EXPECT_FALSE((Rect{0, 0, 100, 100}.contains(flat.inverse().apply(Vec2{10, 20}))));
}

TEST(Random, IntegersCoverTheirRangeEvenly)
{
    Random random(7);
    std::map<int, int> counts;
    for (int draw = 0; draw < 30000; ++draw)
        ++counts[random.integer(-1, 1)];

    ASSERT_EQ(counts.size(), 3U);
    // The seed is fixed, so the counts repeat from run to run; 300 is between three and four
    // standard deviations.
    for (int value : {-1, 0, 1})
        EXPECT_NEAR(counts[value], 10000, 300) << value;
    // A reversed range gives its first bound.
    EXPECT_EQ(random.integer(5, 2), 5);
}

TEST(Clock, DatesCountLeapDays)
{
    EXPECT_EQ(toDateTime(toSeconds({2028, 2, 28, 23, 59, 59}) + 1), (DateTime{2028, 2, 29}));
}

TEST(Clock, SecondsCountForAnyFields)
{
    // Fields out of range carry over: month 0 of 2026 is December 2025, and its day 0 is 30
    // November.
    const struct {
        DateTime moment;
        std::int64_t seconds;
    } cases[]{
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{2026, 3, 14, 10, 0, 0}, 1'773'482'400},
        {{1969, 12, 31, 23, 59, 59}, -1},
        {{2026, 13, 1, 0, 0, 0}, 1'798'761'600}, // the first of January 2027
        {{2026, 0, 0, 0, 0, 0}, 1'764'460'800},  // the last of November 2025
        {{2026, 3, 14, 10, 0, 60}, 1'773'482'460},
    };
    for (const auto& [moment, seconds] : cases)
        EXPECT_EQ(toSeconds(moment), seconds)
            << moment.year << "-" << moment.month << "-" << moment.day;
}

TEST(Utf8, DecodesAndReplacesWhatIsMalformed)
{
    EXPECT_EQ(decodeUtf8("aé星"), U"aé星");
    // The cut-off three-byte sequence becomes one replacement mark; the stray bytes get one each.
    EXPECT_EQ(decodeUtf8("\xe6\x98!\x80\xff"), U"\ufffd!\ufffd\ufffd");
}

TEST(Utf8, CutsNeverSplitACharacter)
{
    // The wide character fills bytes 2 to 4. An end inside it drops it, and a start inside it
    // moves back to byte 2, so adjoining cuts lose nothing.
    EXPECT_EQ(cutBytes("ab星cd", 0, 4), "ab");
    EXPECT_EQ(cutBytes("ab星cd", 4, 80), "星cd");
    EXPECT_EQ(cutBytes("ab", 30, 60), "");
}
