/*
 * Plays long chains of purchases and upgrades from the hub and adds up what they cost. Each call
 * of play ends with a restart and a return to the hub, so every chain begins at the same screen
 * and works with what the one before it left in the save. The order of the chains therefore
 * matters: a piece bought or displaced in one is used up in a later one.
 */
#include "game/HangarGame.h"

namespace orbilune {
namespace {

/// Everything here is done as a player does it, by taps from the hub screen, and is looked at only
/// after the game has been closed and launched again.
class HangarTour : public testing::Test, public HangarGame {
protected:
    HangarTour() : HangarGame(1000000) {}

    void play(std::initializer_list<std::string_view> controls)
    {
        pressInTurn(controls);
        restart();
        enterHub();
    }
};

TEST_F(HangarTour, AFighterIsBoughtWornStrengthenedAndAdvancedBothWays)
{
    play({"showcaseRight", "previous", "buy"});
    EXPECT_EQ(diamonds(), 960000);

    play({"hangar", "body", "change", "equip"});
    EXPECT_EQ(worn().id, 4);

    play({"hangar", "body", "strengthen", "fodder1", "confirm"});
    // The one fodder piece is the starting fighter, which the swap put into the depot. It is worth
    // 500 experience and is consumed.
    EXPECT_EQ(worn().experience, 500);
    EXPECT_TRUE(depot().equipment.empty());

    play({"hangar", "body", "strengthen", "oneKey"});
    EXPECT_EQ(worn().level, 40);

    // Advancing uses up a second fighter and the three materials, which is why the depot must be
    // empty afterwards.
    play({"showcaseRight", "previous", "buy"});
    for (const int material : {7, 8, 9})
        profile().addMaterial(material);
    // Read after the purchase, so the difference of 12000 is the price of advancing alone.
    const int balance = diamonds();
    play({"hangar", "body", "advance", "confirm"});
    EXPECT_EQ(worn().id, 5);
    EXPECT_EQ(diamonds(), balance - 12000);
    EXPECT_EQ(depot(), Depot{});

    play({"hangar", "body", "strengthen", "oneKey", "back", "body", "advance", "oneKey"});
    EXPECT_EQ(worn().id, 6);
    EXPECT_EQ(worn().level, 60);
}

TEST_F(HangarTour, TheTopBarLeadsToASaleAnExpansionAndAReward)
{
    profile().addEquipment({.id = 12});
    // The reward is claimed after the sale, when the depot no longer holds the piece.
    play({"Depot", "check", "sell", "Sell", "expand", "Expand", "closeDepot", "Book", "claim12"});

    // The sale brings 5000, the expansion costs 20000 and the reward adds 2500, which leaves
    // 987500.
    EXPECT_EQ(diamonds(), 1000000 + 5000 - 20000 + 2500);
    EXPECT_TRUE(depot().equipment.empty());
    EXPECT_EQ(profile().getDepotMaxCapacity(), 60);
    press("Book");
    EXPECT_FALSE(canPress("claim12"));
}

} // namespace
} // namespace orbilune
