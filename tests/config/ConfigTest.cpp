/*
 * Pins down constant tables: it loops over the text rows for distinctness and placeholders, then
 * spot-checks sounds and item images. The text checks go through fill(), which puts numbers into a
 * text, so its exact rules are tested here too. The tests share no state and can run in any order.
 */
#include "config/Analytics.h"
#include "config/English.h"
#include "config/Fonts.h"
#include "config/Images.h"
#include "config/ItemImages.h"
#include "config/Keys.h"
#include "config/Layouts.h"
#include "config/Settings.h"
#include "config/Sounds.h"
#include "config/Texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace orbilune {
namespace {

TEST(TextTable, RowsAreDistinctAndKeepTheirPlaceholders)
{
    std::set<std::string_view> keys;
    std::set<std::string_view> texts;
    for (const auto& [key, text] : ENGLISH::all) {
        EXPECT_TRUE(keys.insert(key).second) << key;
        EXPECT_TRUE(texts.insert(text).second) << text;
        EXPECT_EQ(std::ranges::count(text, '%'), std::ranges::count(key, '%')) << text;
        // One value has to use up every placeholder, so a text with two %d, or with %%, fails
        // here.
        EXPECT_EQ(fill(text, 1).find('%'), std::string::npos) << text;
    }
}

TEST(TextTable, FillingDropsFractionsAndIsNoPrintf)
{
    EXPECT_EQ(fill(ENGLISH::attackRate, 252.9), "Attack 252/s");
    // Just %d and %% are replaced: 3 and -4 go in by turn, %s and %n stay.
    EXPECT_EQ(fill("%s %d%% of %d %n", 3, -4), "%s 3%% of -4 %n");
    EXPECT_EQ(fill("%d and %d", 1), "1 and %d");
    EXPECT_EQ(fill("Life", 1), "Life");
}

TEST(Sounds, AndroidPlaysOggAndTheRestMp3)
{
    EXPECT_EQ(GAME_SOUND::TOUCH_EFFECT.path(engine::Platform::android), "res/media/touch.ogg");
    EXPECT_EQ(GAME_SOUND::TOUCH_EFFECT.path(engine::Platform::iphone), "res/media/touch.mp3");
}

TEST(ItemImages, RowsAreNumberedFromOne)
{
    EXPECT_EQ(EQUIMENT_WEAPON_IMG[7], "B100004.png");
    EXPECT_EQ(EQUIMENT_QUARITY_COLOR[5], FONT_COLOR::EQUIP_NAME_YELLOW);
    EXPECT_THROW(EQUIMENT_WEAPON_IMG[0], std::out_of_range);
}

} // namespace
} // namespace orbilune
