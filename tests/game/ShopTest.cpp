#include "config/English.h"
#include "game/TestGame.h"

namespace orbilune {
namespace {

using Events = std::vector<std::string>;

void setDiamonds(TestGame& player, int diamonds)
{
    player.profile().increaseDiamond(diamonds - player.profile().getDiamond());
}

TEST(Shop, SellsForTheExactPriceAndThenOffersForFree)
{
    HubGame player(onAndroid);
    setDiamonds(player, 100000);
    player.press("Shop");

    player.press("buy37");
    EXPECT_TRUE(player.shows(ENGLISH::purchased));
    EXPECT_EQ(player.profile().getDiamond(), 0);
    EXPECT_EQ(player.host.events, (Events{"event_equipment3", "event_plane3"}));

    setDiamonds(player, 99999);
    player.press("buy37");
    EXPECT_EQ(player.profile().getAllBody(false).size(), 1u);
    player.press(ENGLISH::buyNow);

    player.restart();
    EXPECT_EQ(player.profile().getDiamond(), 99999);
    const auto bodies = player.profile().getAllBody(false);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1]->id, 7);
    EXPECT_EQ(bodies[1]->level, 40);
    EXPECT_DOUBLE_EQ(bodies[1]->attack, 210 + 39 * 14.4);
}

TEST(Shop, ScrollsToItsLastGoodAndDescribesIt)
{
    HubGame player;
    player.press("Shop");
    for (int i = 0; i < 4; ++i)
        player.drag({320, 100}, {320, 700}, 20);
    player.wait(90);

    player.press("item43");
    EXPECT_TRUE(
        player.shows(player.game().tables().dataProp.getPlayerEquip(13)->describe.substr(0, 10)));
    EXPECT_FALSE(player.canPress("buy43"));
}

} // namespace
} // namespace orbilune
