/*
 * Plays the depot screen by touch and checks each result on the screen, in the live profile and in
 * the saved file. A test fills the profile first and opens the depot afterwards, so that the
 * screen is built from the finished contents. Rows are found by the uuid of their item, which
 * tells two items of the same id apart. The saved file is read while the game still runs, so it
 * shows what the depot has written without the help of a normal exit.
 */
#include "game/HangarGame.h"

#include <gmock/gmock.h>

namespace orbilune {
namespace {

using namespace engine;

// Its constructor argument is the diamond balance that the player starts with.
class Keeper : public HangarGame {
public:
    using HangarGame::HangarGame;

    /// In a new game the top bar's energy clock saves the profile a second after the start. Past
    /// that, only the depot's own writes can save what it changes.
    void openDepot()
    {
        wait(1.5s);
        press("Depot");
    }

    // Gives null while the row is not built, which the tests use as an answer in itself.
    Node* rowOf(const std::string& uuid) { return game().scene().findByName(uuid); }
    void check(const std::string& uuid)
    {
        // The row must exist here, as its pointer is not tested. The tap goes to a place on the
        // screen, so the row has to be in view too.
        tap(rowOf(uuid)->findByName("check")->worldBox().center());
    }
};

TEST(Depot, OneSaleCoversBothTabsAndSurvivesACrash)
{
    Keeper player(100);
    DataUser& profile = player.profile();
    profile.addEquipment({.id = 12});
    // Two resources share the id 16, so only a sale that goes by uuid can take the right one.
    for (const int id : {16, 16})
        profile.addResource(id);
    const std::string piece = profile.getDepotEquiment()[0]->uuid;
    const std::string gem = profile.getDepotResource()[0]->uuid;
    const std::string keptGem = profile.getDepotResource()[1]->uuid;
    // The total spans both tabs: 5000 for the piece and the table's price for one resource.
    const int price = 5000 + player.game().tables().dataProp.getProp(16)->sell;
    const std::string question = "Sell for " + std::to_string(price) + " diamonds?";

    player.openDepot();
    // Nothing is checked yet, so no question may come up.
    player.press("sell");
    EXPECT_FALSE(player.shows("Sell for"));

    player.check(piece);
    player.press("resourceTab");
    // The kept item is tapped twice, which checks and unchecks it, and only the other one stays
    // chosen.
    for (const std::string& uuid : {keptGem, gem, keptGem})
        player.check(uuid);
    player.press("sell");
    player.press("Cancel");
    // Cancelling leaves one piece and two resources in place. The next press of "sell" asks the
    // same question, so the choice is kept as well.
    EXPECT_EQ(profile.getPropCount(), 3);

    player.press("sell");
    EXPECT_TRUE(player.shows(question));
    player.press("Sell");
    EXPECT_EQ(profile.getDiamond(), 100 + price);
    EXPECT_TRUE(player.shows(std::to_string(100 + price))) << "in the top bar";
    // Of the three items one is left, in a depot of 50.
    EXPECT_TRUE(player.shows("1/50"));
    EXPECT_FALSE(player.rowOf(gem));
    EXPECT_FALSE(player.shows("No resources"));
    player.press("equipmentTab");
    EXPECT_TRUE(player.shows("No equipment"));
    // The sold items must have left the selection, or this would offer them again.
    player.press("sell");
    EXPECT_FALSE(player.shows("Sell for"));

    const Depot saved = player.savedProfile().depot;
    EXPECT_TRUE(saved.equipment.empty());
    EXPECT_THAT(saved.resource, testing::ElementsAre(testing::Key(keptGem)));
}

TEST(Depot, MaterialsAreStackedTakeNoRoomAndAreNotForSale)
{
    Keeper player(0);
    // The two ids alternate, so the stacks of three and two cannot come from counting neighbours.
    for (const int id : {1, 15, 1, 15, 1})
        player.profile().addMaterial(id);
    player.openDepot();
    player.press("materialTab");

    EXPECT_TRUE(player.shows("0/50"));
    EXPECT_EQ(player.findControl("item1").value().text, "3");
    EXPECT_EQ(player.findControl("item15").value().text, "2");
    EXPECT_FALSE(player.canPress("check"));
}

TEST(Depot, OnlyTheTabsOfWhatCanBeSoldSayTheyAreEmpty)
{
    Keeper player(0);
    player.openDepot();
    // The node itself is asked, because the materials tab has no wording of its own to search for.
    const auto showsEmpty = [&] { return player.game().scene().findByName("empty")->isVisible(); };

    EXPECT_TRUE(showsEmpty());
    EXPECT_TRUE(player.shows("No equipment"));
    player.press("materialTab");
    EXPECT_FALSE(showsEmpty());
    player.press("resourceTab");
    EXPECT_TRUE(player.shows("No resources"));
}

TEST(Depot, AnExpansionIsSavedAndChargedOnlyIfItCanBePaid)
{
    // With exactly 20000 the expansion is paid for and reported as an event. One diamond less
    // brings another button, which expands the depot, leaves the 19999 untouched and reports
    // nothing.
    for (const auto& [balance, button, left, events] :
         {std::tuple{20000, "Expand", 0, 1}, {19999, "Expand now", 19999, 0}}) {
        Keeper player(balance);
        player.openDepot();
        player.press("expand");
        // The first press only asks, so the capacity may not have changed yet.
        EXPECT_EQ(player.profile().getDepotMaxCapacity(), 50);
        player.press(button);

        EXPECT_TRUE(player.shows("0/60"));
        EXPECT_EQ(player.savedProfile().depotCapacity, 60);
        EXPECT_EQ(player.profile().getDiamond(), left);
        EXPECT_EQ(std::ranges::count(player.host.events, "event_depot"), events);
    }
}

TEST(Depot, TheBackKeyClosesItAndNothingBeneath)
{
    Keeper player(0);
    player.openDepot();
    player.back();
    player.wait(0.1s);
    EXPECT_FALSE(player.canPress("sell"));
    EXPECT_THAT(player.host.strings, testing::IsEmpty());
}

TEST(Depot, ALongListBuildsOnlyWhatIsSeenAndKeepsItsPlaceThroughASale)
{
    Keeper player(0);
    // The ids run from 1 to equipmentCount and start over. The profile takes all 500 although the
    // depot has room for 50.
    for (int i = 0; i < 500; ++i)
        player.profile().addEquipment({.id = i % equipmentCount + 1, .isFlush = true});
    const std::vector<LiveEquipment> pieces = player.profile().getDepotEquiment();
    player.openDepot();
    EXPECT_FALSE(player.rowOf(pieces[10]->uuid));

    player.check(pieces[0]->uuid);
    // Three drags of 400 move the list well away from its beginning, and the wait lets it come to
    // rest.
    for (int i = 0; i < 3; ++i)
        player.drag({320, 200}, {320, 600}, 8);
    player.wait(3s);
    // This presses a check that is in view now, so the second piece sold comes from further down
    // the list.
    player.press("check");
    player.press("sell");
    player.press("Sell");

    EXPECT_TRUE(player.shows("498/50"));
    // The handle was taken before the sale and becomes empty once the profile drops the piece.
    EXPECT_FALSE(pieces[0]);
    // If the sale had sent the list back to its beginning, this row would be in view. It may be
    // unbuilt or merely out of sight.
    const Node* top = player.rowOf(pieces[1]->uuid);
    EXPECT_FALSE(top && top->isShown());
}

} // namespace
} // namespace orbilune
