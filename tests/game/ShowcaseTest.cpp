/*
 * Opens the showcase of fighters at a chosen start, works its controls and checks what is shown,
 * sold, kept in memory and saved. Each test begins in the hub and gives the showcase a second to
 * settle. Sales are judged by the profile, in two tests after or without a restart, because the
 * screen alone does not tell which fighter was sold.
 */
#include "config/English.h"
#include "game/TestGame.h"

namespace orbilune {
namespace {

using namespace std::chrono_literals;

void openShowcase(TestGame& player, int start)
{
    player.game().app.enterPlaneShowScene(start);
    player.wait(1s);
}

TEST(Showcase, PagesThroughTheFightersAndOutAtBothEnds)
{
    HubGame player;
    openShowcase(player, 0);
    EXPECT_TRUE(player.shows(ENGLISH::foundInLevels));
    player.press("next");
    for (const char* text : {"Glory", "Lv.20/40", "404/s", "40000"})
        EXPECT_TRUE(player.shows(text)) << text;
    // A drag to the left pages forward like "next". The page reached must still be there after
    // fifteen seconds.
    player.drag({500, 600}, {150, 600}, 10);
    player.wait(15s);
    EXPECT_TRUE(player.shows("Nightwing"));
    // Paging on from the last fighter closes the showcase, and so does paging back from the first,
    // below. The missing "buy" control shows it.
    player.press("next");
    EXPECT_FALSE(player.canPress("buy"));

    openShowcase(player, 0);
    player.press("previous");
    EXPECT_FALSE(player.canPress("buy"));
}

TEST(Showcase, TakesTheFightersPicturesWithItWhenItCloses)
{
    // The hub's own demo flies the first fighter.
    constexpr std::string_view fighterSheet = "res/player/plane3.plist";
    HubGame player;
    EXPECT_FALSE(player.game().assets.frames.hasSheet(fighterSheet));
    openShowcase(player, 2);
    EXPECT_TRUE(player.game().assets.frames.hasSheet(fighterSheet));
    player.game().app.enterIndexLayer();
    player.wait(1s);
    EXPECT_FALSE(player.game().assets.frames.hasSheet(fighterSheet));
}

TEST(Showcase, SellsEveryFighterButTheFirst)
{
    HubGame player(onAndroid);
    // Exactly the price of the second fighter, but too little for the one shown first here. That
    // one is therefore got through the free offer, and the balance stays at 40000.
    player.profile().increaseDiamond(40000 - player.profile().getDiamond());
    openShowcase(player, 1);
    player.press("buy");
    player.press(ENGLISH::buyNow);
    EXPECT_EQ(player.profile().getDiamond(), 40000);

    player.press("previous");
    // This one is paid for and reported to the host. The single event shows that the free one was
    // not reported.
    player.press("buy");
    EXPECT_EQ(player.host.events, std::vector<std::string>{"event_plane2"});

    // Back at the first fighter the same control sells nothing: after the restart there are two
    // bodies, from the two deals above.
    player.press("previous");
    player.press("buy");
    EXPECT_FALSE(player.shows(ENGLISH::foundInLevels));

    player.restart();
    EXPECT_EQ(player.profile().getDiamond(), 0);
    const auto bodies = player.profile().getAllBody(false);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]->id, 7);
    EXPECT_EQ(bodies[1]->level, 20);
    EXPECT_DOUBLE_EQ(bodies[1]->attack, 404.01);
}

TEST(Showcase, WhileTheCarouselSlidesTheFighterOnThePanelIsTheOneSold)
{
    HubGame player;
    player.profile().increaseDiamond(200000);
    openShowcase(player, 1);
    // Taps at the controls' places, one right after the other, so that "buy" comes while the slide
    // is under way. The body sold has id 7, as in the sale above that opens at the same start.
    for (const char* control : {"next", "buy"})
        player.tap(player.findControl(control).value().position);
    EXPECT_EQ(player.profile().getAllBody(false).at(0)->id, 7);
}

TEST(Showcase, OneSwitchTurnsMusicAndEffectsOffAndOn)
{
    HubGame player;
    openShowcase(player, 0);
    // The first press turns both off and the second turns both on again, so the two never part.
    for (const bool isOn : {false, true}) {
        player.press("sound");
        EXPECT_EQ(player.game().audio.isBgm(), isOn);
        EXPECT_EQ(player.game().audio.isSound(), isOn);
    }
}

} // namespace
} // namespace orbilune
