/*
 * Puts the gift layer straight onto the scene of a scripted player and presses its named buttons.
 * What comes out is checked in three places: the profile as it was saved, the counter in the
 * store, and a callback that counts its own calls. One helper opens the layer for every test, so
 * none of them waits for the hub to offer the gift.
 */
#include "app/layers/common/GiftLayer.h"
#include "config/Keys.h"
#include "game/TestGame.h"
#include "support/ProfileRecord.h"

#include <gmock/gmock.h>

namespace orbilune {
namespace {

using GiftLayer::Kind;

void openGift(TestGame& player, std::function<void()> onDone = {}, Kind kind = Kind::none)
{
    player.game().scene().addChild(
        GiftLayer::createGiftLayer(player.game(), std::move(onDone), kind), 1);
}

TEST(GiftPack, TakingItSavesTheWholeBundleAndCountsIt)
{
    HubGame player;
    // Has to be a copy: recordOf gives access to the live record, which taking the gift changes.
    const UserData before = recordOf(player.profile());
    const int taken = player.game().store.getInt(GAME_KEY::BUY_GIFT_TIME);
    openGift(player);
    player.press("takeGift");
    EXPECT_TRUE(player.shows("Gift claimed!"));
    EXPECT_FALSE(player.canPress("takeGift"));
    EXPECT_EQ(player.game().store.getInt(GAME_KEY::BUY_GIFT_TIME), taken + 1);

    const UserData after = player.savedProfile();
    EXPECT_EQ(after.boomNum, before.boomNum + 10);
    EXPECT_EQ(after.protectNum, before.protectNum + 10);
    std::vector<int> gained;
    // The depot is keyed by uuid, so a key that the earlier copy lacks marks a new piece, even
    // when an owned piece has the same id.
    for (const auto& [uuid, piece] : after.depot.equipment) {
        if (before.depot.equipment.contains(uuid))
            continue;
        gained.push_back(piece.id);
        EXPECT_EQ(piece.level, player.game().tables().dataProp.getPlayerEquip(piece.id)->buyLevel);
    }
    EXPECT_THAT(gained, testing::UnorderedElementsAre(7, 34, 25, 16));
}

TEST(GiftPack, ClosingCallsBackOnlyInABattle)
{
    HubGame player;
    // Closing a gift of Kind::none is the one silent case here. Taking that same gift does call
    // back, and the two battle kinds call back on the button tried for each.
    for (const auto& [kind, button, expected] : {std::tuple{Kind::none, "closeGift", 0},
                                                 {Kind::none, "takeGift", 1},
                                                 {Kind::hpGift, "closeGift", 1},
                                                 {Kind::pauseGift, "takeGift", 1}}) {
        int calls = 0;
        openGift(
            player, [&] { ++calls; }, kind);
        player.press(button);
        EXPECT_EQ(calls, expected) << button;
    }
}

TEST(GiftPack, ItsItemsCanBeLookedAt)
{
    HubGame player;
    openGift(player);
    player.press("item64");
    const PlayerEquipRow armor = *player.game().tables().dataProp.getPlayerEquip(34);
    EXPECT_TRUE(player.shows("Lv" + std::to_string(armor.buyLevel) + "/"));
    EXPECT_TRUE(player.shows("Life"));
    // The item's pop-up blocks the gift beneath it until Button_1 closes it.
    EXPECT_FALSE(player.canPress("takeGift"));
    player.press("Button_1");
    EXPECT_TRUE(player.canPress("takeGift"));
}

} // namespace
} // namespace orbilune
