/*
 * Checks the guide by the taps that get past it: a full-screen widget counts each tap it receives,
 * and a test compares the count before and after. The guide is a child of that widget, so adding
 * or removing the widget also brings or takes its pointer. The app-wide gIsGuiding flag is checked
 * alongside, because it has to stay true while any screen's pointer is still up.
 */
#include "app/layers/guide/Guide.h"

#include "engine/scene/Actions.h"
#include "game/TestGame.h"

namespace orbilune {
namespace {

using namespace engine;

/// A screen with a guide, which counts the taps that reach it.
class GuidedScreen : public Widget {
public:
    // The Widget base is built before the guide member, so the guide already has a parent to be
    // added to.
    explicit GuidedScreen(Game& game) : Widget(game.display.size), guide(add<Guide>(game))
    {
        setPosition(game.display.center());
        onTap([this] { ++taps; });
    }

    Guide& guide;
    int taps = 0;
};

class GuideTest : public testing::Test, public HubGame {
protected:
    GuidedScreen& addScreen()
    {
        return game().scene().addChild(std::make_unique<GuidedScreen>(game()), hub::overlayZ);
    }

    bool reaches(Vec2 point)
    {
        const int before = screen.taps;
        tap(point);
        return screen.taps > before;
    }

    bool isGuiding() { return game().app.gIsGuiding; }

    static constexpr Rect hole = Rect::around({320, 480}, {100, 60});
    // Base classes are constructed before members, so game() and its hub scene already exist when
    // this initializer runs.
    GuidedScreen& screen = addScreen();
};

TEST_F(GuideTest, OnlyTheHoleLetsTouchesThrough)
{
    screen.guide.pointAt(hole);
    EXPECT_TRUE(isGuiding());
    // The hole spans x 270 to 370 and y 450 to 510. Its corner (370, 510) still counts as inside,
    // while x 371 is one unit out.
    EXPECT_TRUE(reaches({370, 510}));
    EXPECT_FALSE(reaches({371, 480}));

    EXPECT_TRUE(screen.guide.dismiss());
    EXPECT_FALSE(isGuiding());
    EXPECT_TRUE(reaches({371, 480}));
    EXPECT_FALSE(screen.guide.dismiss());
}

TEST_F(GuideTest, TheHoleFollowsItsTargetAndGoesWithIt)
{
    Node& panel = screen.add(Size{400, 400});
    Node& target = panel.add(Size{100, 60});
    target.setPosition({200, 300});
    // At scale 0 the target has no area when pointAt is called, so a hole measured only then would
    // stay shut. Once grown, the target covers x 200 to 300 and y 300 to 360.
    panel.setScale(0);
    panel.runAction(scaleTo(0.2s, 1));
    screen.guide.pointAt(target);
    wait(0.3s);
    EXPECT_TRUE(reaches({299, 359}));
    EXPECT_FALSE(reaches({199, 330}));

    // The target goes with its panel, and nobody calls dismiss: the guide has to end by itself.
    panel.removeFromParent();
    wait(1);
    EXPECT_FALSE(isGuiding());
    EXPECT_TRUE(reaches({199, 330}));
}

TEST_F(GuideTest, ATipLiesBesideTheHoleAndOnTheScreen)
{
    const auto tipBox = [&](const Rect& at, GuideTip::Side side, double offset) {
        screen.guide.pointAt(at, {}, GuideTip{side, offset, "Press"});
        return game().scene().findByName("guideTip")->worldBox();
    };
    const Rect above = tipBox(hole, GuideTip::Side::top, 130);
    // The hole's top edge is 510, and 510 + 130 gives 640. The tip is 420 wide and centred on x
    // 320, so it starts at 110.
    EXPECT_EQ(above, (Rect{110, 640, 420, above.height}));
    EXPECT_EQ(tipBox({20, 400, 100, 60}, GuideTip::Side::right, 10).left(), 130);
    EXPECT_EQ(tipBox({220, 400, 100, 60}, GuideTip::Side::right, 10).left(), 330);
    // Centred on the hole at x 590, the tip would run from 380 to 800. It is pushed left to end at
    // 640, and its top lies 10 below the hole's lower edge at 400.
    EXPECT_EQ(tipBox({540, 400, 100, 60}, GuideTip::Side::bottom, 10),
              (Rect{220, 390 - above.height, 420, above.height}));
}

TEST_F(GuideTest, ALeavingScreenTakesOnlyItsOwnPointerAlong)
{
    screen.guide.pointAt(hole, {.tag = 51});
    auto waiting = std::make_unique<GuidedScreen>(game());
    waiting->guide.pointAt(hole, {.tag = 52});
    Node& scene = game().scene();
    // A guide whose screen is not yet in the scene holds its pointer back until the screen is
    // added.
    EXPECT_FALSE(scene.childByTag(52));

    Node& next = scene.addChild(std::move(waiting));
    screen.removeFromParent();
    EXPECT_FALSE(scene.childByTag(51));
    EXPECT_TRUE(scene.childByTag(52));
    EXPECT_TRUE(isGuiding());

    next.removeFromParent();
    EXPECT_FALSE(scene.findByName("guidePointer"));
    EXPECT_FALSE(isGuiding());
}

TEST_F(GuideTest, ABubbleSwallowsOneTapAndMayLeadToAPointer)
{
    int calls = 0;
    screen.guide.sayWithPlayer("Hello",
                               [&] {
                                   ++calls;
                                   // The bubble has finished guiding before it calls back, so the
                                   // callback can start a pointer without having it cleared
                                   // afterwards.
                                   EXPECT_FALSE(isGuiding());
                                   screen.guide.pointAt(hole);
                               },
                               {}, {448, 300});
    EXPECT_TRUE(shows("Hello"));
    press("guideText");
    EXPECT_EQ(screen.taps, 0);
    EXPECT_FALSE(shows("Hello"));
    EXPECT_TRUE(isGuiding());
    EXPECT_TRUE(reaches(hole.center()));
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace orbilune
