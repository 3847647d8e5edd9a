/*
 * Checks how touches and the back key find their way through a tree of nodes, and how buttons,
 * lists and pages answer them. Listeners leave words in `heard`, which the tests compare with the
 * expected order. Y grows upwards, so a finger moving to a larger y scrolls a list onward.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "scene/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Touches : public Stage {
protected:
    template <class T>
    T& place(const Rect& box)
    {
        T& node = scene().add<T>();
        node.setSize(box.size());
        node.setPosition(box.center());
        return node;
    }

    /// 500 rows of 100 units behind a window from y 100 to y 500.
    ListView& longList()
    {
        auto& list = place<ListView>({0, 100, 640, 400});
        for (int row = 0; row < 500; ++row) {
            list.addRow(100, [this, row] {
                ++rowsBuilt;
                auto button = std::make_unique<Button>();
                button->setSize({640, 100});
                button->onTap(says(std::to_string(row)));
                return button;
            });
        }
        return list;
    }

    int rowsBuilt = 0;
};

} // namespace

TEST_F(Touches, GoFromTheTopDownUntilSwallowed)
{
    scene().setTouchesListener(says("all at once"));
    scene().add().setTouchListener({.began = says("beneath")});
    place<Button>({0, 0, 100, 100}).onTap(says("button"));
    Node& hidden = scene().add();
    hidden.setTouchListener({.began = says("hidden")});
    hidden.setVisible(false);
    scene().add().setTouchListener({.began = says("ripple"), .swallows = false});

    // The ripple hears the press but lets it through, the invisible node is passed over, and the
    // button swallows it before the node beneath or the scene can hear.
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("ripple", "button"));

    heard.clear();
    // The first child is the node beneath, which would hear this tap too. The scene's listener is
    // called for the press and for the release, so its word comes twice.
    scene().children()[0]->removeFromParent();
    tap({300, 300});
    EXPECT_THAT(heard, ElementsAre("ripple", "all at once", "all at once"));
}

TEST_F(Touches, AButtonFiresOncePerPressThatEndsOnIt)
{
    auto& button = place<Button>({0, 0, 100, 100});
    button.onTap(says("tap"));

    // The finger leaves the button, whose right edge is at 100, so its release is no tap.
    drag({50, 50}, {300, 50}, 3);
    EXPECT_FALSE(button.isPressed());
    up({300, 50});
    down({50, 50});
    button.setEnabled(false);
    up({50, 50});
    EXPECT_THAT(heard, ElementsAre());

    button.setEnabled(true);
    down({40, 40}, 1);
    down({60, 60}, 2);
    up({40, 40}, 1);
    up({60, 60}, 2);
    EXPECT_THAT(heard, ElementsAre("tap"));
}

TEST_F(Touches, TheBackKeyGoesToTheTopmostShownListenerAlone)
{
    // From the bottom: a screen, a panel of its own, a covering panel that does not listen, an
    // overlay with a child that listens, and a hidden layer that listens.
    const auto addAt = [](Node& parent, int z) -> Node& {
        return parent.addChild(std::make_unique<Node>(), z);
    };
    Node& screen = addAt(scene(), -1);
    screen.onBackKey(says("screen"));
    addAt(screen, 1).onBackKey(says("screen's panel"));
    scene().add();
    Node& overlay = addAt(scene(), 5);
    overlay.onBackKey(says("overlay"));
    Node& overlayChild = overlay.add();
    // The node goes away while its own listener runs; the next key press must find the overlay.
    overlayChild.onBackKey([&] {
        heard.emplace_back("overlay's child");
        overlayChild.removeFromParent();
    });
    Node& hidden = addAt(scene(), 10);
    hidden.add().onBackKey(says("hidden"));
    hidden.setVisible(false);

    for (int i = 0; i < 3; ++i)
        director.backKey();
    // With the overlay hidden, the key skips the covering panel, which does not listen, and
    // reaches the screen's panel before the screen.
    overlay.setVisible(false);
    director.backKey();
    EXPECT_THAT(heard, ElementsAre("overlay's child", "overlay", "overlay", "screen's panel"));
}

TEST_F(Touches, AListBuildsWhatIsSeenAndScrollsWithoutPressing)
{
    ListView& list = longList();
    EXPECT_EQ(rowsBuilt, 4);

    // The list moves 250 for the finger's 262, as the first 12 do not scroll it. Holding still for
    // 30 ticks before the release keeps it from being flung.
    drag({300, 150}, {300, 412}, 20);
    tick(30);
    up({300, 412});
    tick(30);
    EXPECT_NEAR(list.offset(), 250, 1e-9);

    tap({300, 520}); // The clipped half of row 2.
    // Offset 250 lies at the window's top, y 500, so y 480 is at 270, within row 2.
    tap({300, 480});
    EXPECT_THAT(heard, ElementsAre("2"));
}

// Rows given in one go are built as they come into view, wherever the list jumps, and those that
// leave the view are hidden until they come back.
TEST_F(Touches, AListOfManyRowsShowsOnlyThoseInViewWhereverItJumps)
{
    auto& list = place<ListView>({0, 100, 640, 400});
    std::vector<std::size_t> built;
    list.addRows(100'000, 100, [&](std::size_t item) {
        built.push_back(item);
        auto button = std::make_unique<Button>();
        button->setSize({640, 100});
        button->onTap(says(std::to_string(item)));
        return button;
    });
    EXPECT_THAT(built, ElementsAre(0, 1, 2, 3));

    // At offset 5,000,050 the tap at y 480 lands 20 below the top, at 5,000,070, in row 50,000.
    // The offset 9,999,600 is the list's end: 100,000 rows of 100 less the window's 400.
    for (const auto& [offset, shown] :
         {std::pair{5'000'050.0, 50'000}, {9'999'600.0, 99'996}, {0.0, 0}, {5'000'050.0, 50'000}}) {
        list.jumpTo(offset);
        heard.clear();
        for (const double y : {480, 380, 280, 180})
            tap({300, y});
        EXPECT_THAT(heard, ElementsAre(std::to_string(shown), std::to_string(shown + 1),
                                       std::to_string(shown + 2), std::to_string(shown + 3)))
            << "at " << offset;
    }
    // 4 rows at first, 5 at the first jump, which cuts a row at either end, and 4 at the list's
    // end; the last two jumps meet rows already built.
    EXPECT_EQ(built.size(), 13u);
    EXPECT_EQ(std::ranges::count_if(list.content().children(),
                                    [](const Node* row) { return row->isVisible(); }),
              5);
}

TEST_F(Touches, AFlungListCoastsIsCaughtAndSpringsBackFromItsEnd)
{
    ListView& list = longList();
    drag({300, 150}, {300, 450}, 8);
    up({300, 450});
    tick(10);
    // The finger went only 300, so the rest is coasting.
    EXPECT_GT(list.offset(), 500);

    tap({300, 300});
    const double caught = list.offset();
    tick(10);
    EXPECT_EQ(list.offset(), caught);
    EXPECT_THAT(heard, ElementsAre());

    list.jumpTo(0);
    drag({300, 450}, {300, 150}, 8);
    EXPECT_LT(list.offset(), -50);
    up({300, 150});
    tick(90);
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(Touches, PagesTurnOneAtATimeAndRestWhole)
{
    auto& pages = place<PageView>({0, 0, 600, 400});
    for (int page = 0; page < 3; ++page)
        pages.addPage();
    std::vector<int> settledOn;
    pages.onPageChanged([&](int page) {
        settledOn.push_back(page);
        EXPECT_NEAR(pages.offset(), 600 * page, 10);
    });

    struct Swipe {
        double distance;
        int ticks;
        int page;
    };
    // The swipes build on each other. 60 units in 60 ticks fall back, 90 in 4 turn the page by
    // speed and 250 in 60 by distance; on the last page a swipe onward changes nothing.
    for (auto [distance, ticks, page] :
         {Swipe{-60, 60, 0}, {-90, 4, 1}, {-250, 60, 2}, {-250, 5, 2}, {280, 3, 1}}) {
        drag({300, 200}, {300 + distance, 200}, ticks);
        up({300 + distance, 200});
        tick(60);
        EXPECT_EQ(pages.currentPage(), page) << distance << " in " << ticks;
        EXPECT_EQ(pages.offset(), 600 * page);
    }
    EXPECT_EQ(settledOn, (std::vector{1, 2, 1}));
}
