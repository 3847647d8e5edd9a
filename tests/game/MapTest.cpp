/*
 * Checks the world map by touch: where it opens, how it scrolls and coasts, which taps open a
 * briefing, and how a newly won level is unlocked. Most tests set the won levels and the
 * first-pass flag on the profile, then open the map, since the map has to be opened again to show
 * a change. Positions on the screen are compared with levelPosition, which gives a level's place
 * on the unscrolled road. Whole numbers given to wait are ticks, and those with a suffix are
 * seconds.
 */
#include "app/layers/hub/LevelPositions.h"
#include "config/English.h"
#include "game/MapGame.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace orbilune;

namespace {

constexpr Vec2 emptySky{20, 600};

// Keeps the scene's direct children that have a "briefing" somewhere beneath them. Two open
// briefings so give a size of 2, which a single findByName on the scene could not tell from one.
std::vector<Node*> briefingsOf(MapGame& player)
{
    std::vector<Node*> briefings = player.game().scene().children();
    std::erase_if(briefings, [](Node* child) { return !child->findByName("briefing"); });
    return briefings;
}

/// Whether the three pictures of the background reach from the screen's bottom to its top.
bool skyCoversScreen(MapGame& player)
{
    // The background has no name to go by here, so it is reached from level 1: two parents up to
    // the view, whose first child holds the pictures from bottom to top.
    const Node& view = *player.game().scene().findByName("level1")->parent()->parent();
    const std::vector<Node*> tiles = view.children().front()->children();
    // The seam is compared exactly, so even a hairline gap between the first two pictures fails.
    return tiles.front()->worldBox().bottom() <= 0 &&
           tiles.front()->worldBox().top() == tiles[1]->worldBox().bottom() &&
           tiles.back()->worldBox().top() >= player.game().display.height;
}

} // namespace

TEST(Map, NeighbouringLevelsAreAStretchOfRoadApart)
{
    for (int level = 1; level < mapLevelCount; ++level) {
        EXPECT_THAT(length(levelPosition(level + 1) - levelPosition(level)),
                    testing::AllOf(testing::Ge(170), testing::Lt(428)))
            << "after level " << level;
    }
}

TEST(Map, OpensAtTheNextLevelAndScrollsToBothEndsAtAnyHeight)
{
    for (const double height : {960, 1400}) {
        MapGame player({.visibleSize = {640, height}});
        for (int next = 1; next <= mapLevelCount; ++next) {
            SCOPED_TRACE(testing::Message() << "level " << next << " at " << height);
            // passLevels replaces the whole list, so one game can serve for every level in turn.
            player.passLevels(next - 1);
            player.openMap();
            player.wait(1);
            const std::string name = "level" + std::to_string(next);
            const double onMap = levelPosition(next).y;
            const double roadTravel = 8000 - (height - 960);
            // The next level is held at 480 except near the ends of the road. At a height of 960
            // the travel is 8000: a level at 300 stays at 300, one at 2000 is brought to 480, and
            // one at 8700 would stand at 700, as the road can go no further. At 1400 the travel
            // shrinks to 7560.
            EXPECT_EQ(player.placeOf(name).y, std::max(std::min(onMap, 480.0), onMap - roadTravel));
            EXPECT_TRUE(player.canPress(name));
            EXPECT_TRUE(skyCoversScreen(player));
        }
        // The loop above leaves the map at the last level, so the upward pull comes first and
        // leads back to level 1. Each pull covers 300 units in 2 moves, and coasting has to do the
        // rest.
        for (const auto& [pull, end] : {std::pair{300.0, "level1"}, {-300.0, "level51"}}) {
            player.drag(emptySky, emptySky + Vec2{0, pull}, 2);
            player.wait(6s);
            EXPECT_TRUE(player.canPress(end)) << height;
            EXPECT_TRUE(skyCoversScreen(player)) << height;
        }
    }
}

TEST(Map, CoastsAfterAFlickOnlyAndStopsUnderAFinger)
{
    MapGame player;
    player.openMap();
    // How far the road has moved down the screen. It starts from 0, as the map opens at level 1
    // unscrolled.
    const auto travelled = [&] { return levelPosition(1).y - player.placeOf("level1").y; };

    // These are moves of 5 units each, too slow to leave the road coasting.
    player.drag(emptySky, emptySky - Vec2{0, 200}, 40);
    player.wait(1s);
    EXPECT_DOUBLE_EQ(travelled(), 200);

    // From 10 units a tick, less 0.2 on each.
    player.drag(emptySky, emptySky - Vec2{0, 100}, 10);
    player.wait(2s);
    // Coasting adds 9.8 + 9.6 + ... + 0.2, which is 0.2 times the sum of 1 to 49, or 245.
    EXPECT_NEAR(travelled(), 200 + 100 + 245, 0.01);

    player.drag(emptySky, emptySky - Vec2{0, 400}, 2);
    player.wait(1);
    player.tap(emptySky);
    player.wait(1s);
    // One tick of coasting adds 59.8, that is 60 less 0.2, although the finger moved 200 units at
    // a time. The tap then has to stop the rest.
    EXPECT_NEAR(travelled(), 545 + 400 + 59.8, 0.01);
}

TEST(Map, OnlyATapOnAnOpenLevelInTheClearOpensABriefingAndNeverTwo)
{
    MapGame player;
    player.passLevels(6);
    player.openMap();

    player.tapOn("level8");
    const Vec2 level7 = player.placeOf("level7");
    // The finger comes down on an open level, but a slide of 11 units makes it a drag and no tap.
    player.drag(level7, level7 + Vec2{11, 0}, 3);
    // Guards the next tap: were level 4 to stand higher, a tap at 80 would miss it and prove
    // nothing.
    ASSERT_LT(player.placeOf("level4").y - 60, 100);
    player.tap({player.placeOf("level4").x, 80});
    EXPECT_THAT(briefingsOf(player), testing::IsEmpty());

    // Halfway between two open levels, where a tap answered by both would open two briefings.
    player.tap((player.placeOf("level5") + player.placeOf("level6")) / 2.0);
    EXPECT_EQ(briefingsOf(player).size(), 1u);
    player.press("close");

    // Slow moves of 8.75 units carry level 7 up behind the top bar, where it must not answer.
    player.drag(emptySky, emptySky + Vec2{0, 350}, 40);
    ASSERT_GT(player.placeOf("level7").y, 960 - hub::topBarHeight);
    EXPECT_FALSE(player.canPress("level7"));
}

TEST(Map, TheNextLevelAnswersInTheSameSquareWhateverItsKind)
{
    // In the node's own units, from its lower left corner.
    struct Point {
        Vec2 local;
        bool opens;
    };
    // The square is centred on 50, 50. Its half side is at least 74, since -24 and 124 still
    // answer, and less than 77, since -27 and 127 do not.
    constexpr std::array points{Point{{-24, -24}, true}, Point{{124, 124}, true},
                                Point{{-24, 124}, true}, Point{{124, -24}, true},
                                Point{{-27, 50}, false}, Point{{50, 127}, false}};
    for (const int level : {2, 8, 11}) {
        for (const bool justUnlocked : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "level " << level << (justUnlocked ? ", unlocked" : ""));
            MapGame player;
            player.passLevels(level - 1);
            player.profile().setIsFirstPass(justUnlocked);
            player.openMap();
            // Gives an unlock the time to play out, for its level cannot be pressed before that.
            player.wait(4s);
            const Node& node = *player.game().scene().findByName(fmt::format("level{}", level));
            for (const auto& [local, opens] : points) {
                player.tap(node.toWorld(local));
                player.wait(0.5s);
                EXPECT_EQ(briefingsOf(player).size(), opens ? 1u : 0u)
                    << "at " << local.x << ", " << local.y;
                // An open briefing would spoil the count for the next point.
                if (!briefingsOf(player).empty())
                    player.press("close");
            }
        }
    }
}

TEST(Map, PlaysAnUnlockOnceAndAgainOnlyIfItWasLeftTooEarly)
{
    MapGame player;
    player.passLevels(1);
    player.profile().setIsFirstPass(true);
    player.openMap();
    player.wait(1s);
    // Opened again before the unlock is through, so it plays from its start and the ticks below
    // count from here.
    player.openMap();

    // The stretch has 23 dots, and the last but one is lit on the 88th tick.
    player.wait(87);
    // The 22nd of the 23 dots falls due at 22 * 4 = 88 ticks, so after 87 the unlock is still
    // owed.
    EXPECT_TRUE(player.profile().getIsFirstPass());
    player.wait(1);
    // The flag goes while level 2 still cannot be pressed. Leaving from here on does not bring the
    // unlock back.
    EXPECT_FALSE(player.profile().getIsFirstPass());
    EXPECT_FALSE(player.canPress("level2"));

    player.wait(0.5s);
    EXPECT_THAT(player.audio.effects.back(), testing::HasSubstr("lock"));
    player.touch(TouchPhase::began, player.placeOf("level2"));
    player.wait(0.5s);
    EXPECT_TRUE(player.shows("Level 2"));

    player.restart();
    player.enterHub();
    player.openMap();
    EXPECT_TRUE(player.canPress("level2"));
}

TEST(Map, ALevelShortOfStarsSaysSoUnlessItsUnlockIsPending)
{
    MapGame player;
    // Seven levels at one star each leave the player 3 short of the 10 that level 8 asks for.
    player.passLevels(7, 1);
    player.profile().setIsFirstPass(true);
    player.openMap();
    player.wait(4s);
    EXPECT_FALSE(player.canPress("level8"));
    // The flag outlasts the 4 s, so the unlock remains owed.
    EXPECT_TRUE(player.profile().getIsFirstPass());

    player.profile().setIsFirstPass(false);
    player.openMap();
    player.press("level8");
    EXPECT_TRUE(player.shows(ENGLISH::levelOpensAtStars.str() + "10"));
    EXPECT_TRUE(player.shows(ENGLISH::yourStars.str() + "7"));
}

TEST(Map, BackClosesTheActivitiesBeforeItLeaves)
{
    MapGame player(onAndroid);
    player.openMap();
    player.press("activity");
    EXPECT_EQ(player.host.events.back(), "event_activity");
    EXPECT_FALSE(player.canPress("level1"));

    player.press("back");
    EXPECT_TRUE(player.canPress("level1"));
    player.press("back");
    EXPECT_FALSE(player.canPress("level1"));

    player.openMap({.isActivity = true});
    EXPECT_TRUE(player.canPress("startActivity"));
    // One key press has to leave the map. Had it closed just the activities, the map's own button
    // for them could be pressed.
    player.back();
    player.wait(2s);
    EXPECT_FALSE(player.canPress("activity"));
}
