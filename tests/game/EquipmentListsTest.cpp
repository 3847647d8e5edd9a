/*
 * Checks the two lists of equipment: the one that changes what is worn and the one that hands a
 * chosen piece to its caller. Each test fills the depot through Owner and then puts a list
 * straight onto the hub scene, without walking through the hangar. Changes are followed into the
 * profile, the EquipmentChanged event and the walkthrough step kept in the store. A walkthrough
 * step must be set before the list opens.
 */
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/hangar/SelectEquimentLayer.h"
#include "config/Keys.h"
#include "game/HangarGame.h"

namespace orbilune {
namespace {

using namespace engine;

/// A player on the hub screen whose depot holds just these pieces.
class Owner : public HangarGame {
public:
    explicit Owner(std::initializer_list<EquipmentItem> pieces)
    {
        for (const EquipmentItem& piece : pieces)
            profile().addEquipment(piece);
    }

    // The list type is named by the caller, and the arguments are passed on after the game, so one
    // helper serves both lists.
    template <class List, class... Args>
    Handle<Node> open(Args... args)
    {
        return game().scene().addChild(std::make_unique<List>(game(), args...), hub::overlayZ);
    }

    // Marks the step as pending in the store, where isStepPending finds it when a list opens.
    void startWalkthrough() { game().store.setInt(GAME_KEY::USE_EQUIMENT, 1); }
};

TEST(ItemRows, ShowTheFiguresOfTheLevelInEachListsWording)
{
    Owner player({{.id = 4, .level = 20, .attack = 7}, {.id = 7}, {.id = 28}});

    player.open<EquipmentLayer>(Slot::body);
    EXPECT_TRUE(player.shows("Lv. 20/40"));
    EXPECT_TRUE(player.shows("Attack 404"));
    // The search matches parts of a text, so "Attack 404" would also be found in "Attack 404/s".
    // Only this line proves that the unit is left out here.
    EXPECT_FALSE(player.shows("Attack 404/s"));
    // The line break falls inside a word, so the expected text carries it too.
    EXPECT_TRUE(player.shows("Get 1.5 times the po\nwer with"));
    EXPECT_FALSE(player.shows("Life"));
    player.press("close");

    player.open<SelectEquimentLayer>(Slot::body, [](auto&) {});
    EXPECT_TRUE(player.shows("Attack 404/s"));
    EXPECT_TRUE(player.shows("Equipped"));
    player.press("close");

    player.open<EquipmentLayer>(Slot::armor);
    EXPECT_TRUE(player.shows("Life 1600"));
    EXPECT_TRUE(player.shows("None"));
    EXPECT_FALSE(player.shows("Effect"));
}

TEST(ChangeEquipment, SwapsSavesAndTellsTheHangar)
{
    Owner player({{.id = 2, .level = 10}, {.id = 28}});
    int changes = 0;
    player.game().events.listen<EquipmentChanged>(player.game().scene(),
                                                  [&](const auto&) { ++changes; });
    const Handle<Node> list = player.open<EquipmentLayer>(Slot::body);
    player.press("equip");

    EXPECT_FALSE(list);
    EXPECT_EQ(changes, 1);
    // Loading the profile again shows that the swap was saved and not only made in memory.
    player.restart();
    EXPECT_EQ(player.profile().getBodyData().id, 2);
    EXPECT_EQ(player.profile().getBodyData().level, 10);
    // The body worn before, id 1, is now the spare; passing false leaves the worn one out.
    EXPECT_EQ(player.profile().getAllBody(false).at(0)->id, 1);
}

TEST(ChangeEquipment, TheWalkthroughLeavesOnlyTheFirstSpareToPress)
{
    // Six spares make the list long enough to scroll. Equipping below gives id 3, so the first
    // spare is not simply the first one added.
    Owner player({{.id = 2}, {.id = 3}, {.id = 1}, {.id = 1}, {.id = 1}, {.id = 1}});
    player.startWalkthrough();
    const Handle<Node> list = player.open<EquipmentLayer>(Slot::body);
    player.wait(0.5s);
    // Neither the button nor the back key may close the list while the step is pending.
    EXPECT_FALSE(player.canPress("close"));
    player.back();
    ASSERT_TRUE(list);

    const Vec2 button = player.findControl("equip").value().position;
    // The drag would push the first row away if the list could scroll, and the press after it
    // would then meet another piece or none.
    player.drag(button, button + Vec2{0, 400}, 10);
    player.wait(1s);
    player.press("equip");

    EXPECT_EQ(player.profile().getBodyData().id, 3);
    EXPECT_FALSE(player.game().isStepPending(GAME_KEY::USE_EQUIMENT));
    EXPECT_FALSE(player.game().app.gIsGuiding);
}

TEST(ChangeEquipment, WithoutASpareTheStepWaitsAndTheBackKeyClosesOnlyTheList)
{
    Owner player({});
    player.startWalkthrough();
    int heardBeneath = 0;
    // Listens beneath the list, so a back key that gets past it is noticed.
    player.game().scene().add().onBackKey([&] { ++heardBeneath; });
    const Handle<Node> list = player.open<EquipmentLayer>(Slot::body);
    EXPECT_FALSE(player.canPress("equip"));
    EXPECT_FALSE(player.showsPointer()) << "over a row that is not there";
    EXPECT_FALSE(player.game().app.gIsGuiding);
    EXPECT_FALSE(player.shows("No spares")) << "the list says nothing of its own";

    player.back();
    EXPECT_FALSE(list);
    EXPECT_EQ(heardBeneath, 0);
    // The step could not be done, so it stays pending for a later visit.
    EXPECT_TRUE(player.game().isStepPending(GAME_KEY::USE_EQUIMENT));
}

TEST(EquipmentPicker, HandsOverTheProfilesOwnRecordOnce)
{
    Owner player({{.id = 9}});
    std::vector<LiveEquipment> picked;
    const Handle<Node> picker = player.open<SelectEquimentLayer>(
        Slot::body, [&](const LiveEquipment& piece) { picked.push_back(piece); });

    // The second tap lands while the picker is still closing. It must not add another pick, so the
    // result is the single spare tapped first.
    player.tap(picker->findByName("row2/check")->worldBox().center());
    player.tap(player.findControl("row1").value().position);
    // The elements compare as references to records, so an equal copy of the piece would not pass.
    EXPECT_EQ(picked, player.profile().getAllBody(false));
    EXPECT_TRUE(picker);
    player.wait(0.3s);
    EXPECT_FALSE(picker);
}

TEST(EquipmentPicker, NeitherAPictureNorTheCloseButtonPicks)
{
    Owner player({{.id = 9}});
    // Any call fails the test at once, so no counter has to be checked afterwards.
    const auto never = [](const LiveEquipment&) { ADD_FAILURE() << "A piece was picked"; };
    const Handle<Node> picker = player.open<SelectEquimentLayer>(Slot::body, never);
    player.press("close");
    EXPECT_FALSE(picker);

    player.open<SelectEquimentLayer>(Slot::armor, never);
    EXPECT_FALSE(player.shows("No spares"));
    player.press("close");

    player.open<SelectEquimentLayer>(Slot::body, never);
    // A picture answers with a hint about the piece, and the press must not count as choosing its
    // row.
    player.press("item39");
    EXPECT_TRUE(player.shows("Advance its earlier model"));
}

} // namespace
} // namespace orbilune
