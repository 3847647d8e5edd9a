/*
 * Plays the hangar's advance screen through its controls: a piece at its top level is turned into
 * the next one, either for a copy, materials and diamonds or by one key for diamonds alone. The
 * tests set up the profile first, then open the screen, press, and read back labels, profile and
 * reported events. Ids 1 to 5 are successive qualities of the same piece, as far as these tests
 * use them.
 */
#include "config/English.h"
#include "game/HangarGame.h"

namespace orbilune {
namespace {

using namespace engine;

TEST(AdvanceScreen, ANormalAdvanceNeedsEverythingAndUsesItUp)
{
    HangarGame player;
    player.wear(2, 40);
    for (int copy = 0; copy < 3; ++copy)
        player.profile().addEquipment({.id = 2});
    player.profile().addMaterial(7);
    player.profile().addMaterial(8);
    // One short of the price of 12000.
    player.setDiamonds(11999);
    player.open("body", "advance");

    EXPECT_EQ(player.textOf("current/stat"), "639/s");
    EXPECT_EQ(player.textOf("current/level"), "40/40");
    EXPECT_EQ(player.textOf("next/stat"), "715/s");
    EXPECT_EQ(player.textOf("next/level"), "40/60");
    EXPECT_EQ(player.textOf("price/amount"), "12000");
    EXPECT_FALSE(player.content().findByName("requirement3/missing")->isVisible());
    EXPECT_TRUE(player.content().findByName("requirement4/missing")->isVisible());

    player.press("confirm");
    // Both materials and diamonds are short at this point; the materials are named first.
    EXPECT_TRUE(player.shows(ENGLISH::notEnoughMaterials));
    // The last material missing, after which only the diamonds stand in the way.
    player.profile().addMaterial(9);
    player.press("confirm");
    EXPECT_TRUE(player.shows(ENGLISH::notEnoughDiamonds));
    player.setDiamonds(12000);
    player.press("confirm");
    EXPECT_EQ(player.textOf("status"), ENGLISH::topQualityReached.text);
    EXPECT_FALSE(player.canPress("confirm") || player.canPress("oneKey"));
    EXPECT_TRUE(player.reported("event_advanced"));

    // What follows is read after a restart, so the advance must have been saved.
    player.restart();
    // The piece keeps level 40. Its stat is the base of 200 plus 13.22 for each of the 39 levels
    // above the first, 715.58, which the screen announced as 715.
    EXPECT_EQ(player.worn(),
              (EquipmentItem{player.worn().uuid, 3, 40, 0, 200 + 39 * 13.22, EquipmentTag::worn}));
    EXPECT_EQ(player.diamonds(), 0);
    EXPECT_EQ(player.depot().equipment.size(), 2u) << "one copy of three is used";
    EXPECT_TRUE(player.depot().material.empty());
    EXPECT_EQ(player.profile().getIllustration(3), CollectionState::rewardOpen);
    EXPECT_EQ(player.profile().getTask().task43, 1);
    EXPECT_EQ(player.profile().getTask().task44, 1);
}

TEST(AdvanceScreen, OneKeyTakesOnlyDiamondsAndNoneOfAPlayerWhoIsShort)
{
    // The price is 50000: the exact sum is used up, while one diamond less leaves the purse
    // untouched.
    for (const auto& [before, after] : {std::pair{50000, 0}, {49999, 49999}}) {
        HangarGame player;
        player.wear(4, 40);
        player.profile().addMaterial(7);
        player.setDiamonds(before);
        player.open("body", "advance");

        player.press("oneKey");
        // The player who is short is made an offer instead. Taking it advances the piece as well,
        // but costs no diamonds and is not reported as a one-key advance.
        if (before == after)
            player.press(ENGLISH::advanceNow);

        EXPECT_EQ(player.worn().id, 5);
        EXPECT_EQ(player.diamonds(), after);
        // The material owned is not used up in either case.
        EXPECT_EQ(player.depot().material.size(), 1u);
        EXPECT_EQ(player.reported("event_once_advanced"), before != after);
        // The new piece must itself reach its top level before it can advance again.
        EXPECT_EQ(player.textOf("status"), ENGLISH::advanceNeedsMaxLevel.text);
    }
}

TEST(AdvanceScreen, OnlyTheCopyToUseUpHasAShadow)
{
    HangarGame player;
    player.open("body", "advance");
    const auto partsOf = [&](const std::string& holder) {
        return player.content().findByName(holder + "/picture/item31")->children().size();
    };

    // The copy's picture has one child more than the same picture elsewhere, and that child is the
    // shadow.
    const std::size_t withShadow = partsOf("requirement1");
    EXPECT_EQ(partsOf("current"), withShadow - 1);
    EXPECT_EQ(player.content().findByName("next/picture/item32")->children().size(),
              withShadow - 1);
}

TEST(AdvanceScreen, TheRequirementsFollowThePickedPiece)
{
    HangarGame player;
    // This piece lies in the depot and is not worn, so the screen opens on the other one.
    player.profile().addEquipment({.id = 4, .level = 40});
    player.open("body", "advance");
    EXPECT_FALSE(player.canPress("confirm"));

    player.press("stand");
    player.press("row2");
    EXPECT_EQ(player.textOf("current/effect"), "Shoot enemy increase from\n 3% to 15%\n");
    EXPECT_EQ(player.textOf("next/effect"), "Shoot enemy increase\n from 4% to 20%\n");
    // Level 40 is enough to enable the button; no materials were added, and their lack is told
    // only on pressing, as the first test shows.
    EXPECT_TRUE(player.canPress("confirm"));

    const std::string found = player.game().tables().dataProp.getPlayerEquip(4)->describe;
    // The first requirement is a copy of the picked piece itself, so its details describe piece 4.
    player.press("requirement1");
    EXPECT_TRUE(player.shows(found.substr(0, 10)));
}

} // namespace
} // namespace orbilune
