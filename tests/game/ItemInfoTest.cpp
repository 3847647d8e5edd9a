/*
 * Covers how an item is described, from plain figures to the pop-up on the screen. The first test
 * uses a small table made by hand, so its numbers can be worked out from the row. The next two use
 * the game's own tables and go by item code, which is converted to an equipment id where a row is
 * needed. The last checks how long text is broken into lines.
 */
#include "app/layers/common/ItemCell.h"
#include "game/TestGame.h"

#include <gmock/gmock.h>

namespace orbilune {
namespace {

using namespace engine;
using testing::IsSupersetOf;

TEST(ItemInfo, LevelAndFigureFollowWhereTheItemIsMet)
{
    const PlayerEquipRow row{
        .initAttack = 10.7, .growthAttack = 2, .minLevel = 5, .maxLevel = 40, .buyLevel = 20};
    constexpr int weapon = 10;
    constexpr int armor = 28;
    // Both ids share one row, so any difference between weapon and armor comes from the kind of
    // item and not from its numbers.
    const DataTables tables{.dataProp = DataProp({.playerEquip = {{weapon, row}, {armor, row}}})};

    // Attack grows by 2 per level and loses its fraction: a drop at level 5 has 10.7, shown as 10,
    // and a collection piece at level 40 has 10.7 + 2 × 35 = 80.7, shown as 80.
    for (const auto& [source, level, attack] : {std::tuple{ItemSource::drop, "Lv5/40", "10/s"},
                                                {ItemSource::gift, "Lv20/40", "48/s"},
                                                {ItemSource::shop, "Lv. 20/40", "48/s"},
                                                {ItemSource::collection, "Lv. 40/40", "80/s"}}) {
        const EquipmentInfo info = equipmentInfo(tables, weapon, source);
        EXPECT_EQ(info.level, level);
        EXPECT_EQ(info.attack, attack);
    }

    // A stored piece uses its own level: 10.7 + 2 × (7 - 5) = 14.7, shown as 14. Armor has no
    // "/s".
    const EquipmentInfo stored = equipmentInfo(tables, {.id = armor, .level = 7});
    EXPECT_EQ(stored.level, "Lv. 7/40");
    EXPECT_EQ(stored.attack, "14");
    EXPECT_FALSE(stored.isAttack);
    EXPECT_EQ(stored.type, "Shield");
}

TEST(ItemInfo, PicturesFollowTheKindOfItem)
{
    TestGame player;
    // A shadow usually doubles the first letter of its picture. Code 42 takes another picture's
    // number, and 43 and the bomb have no shadow.
    for (const auto& [code, picture, shadow] : {std::tuple{5, "E100002.png", "EE100002.png"},
                                                {26, "F100003.png", "FF100003.png"},
                                                {34, "A100002.png", "AA100002.png"},
                                                {42, "B100003.png", "BB100001.png"},
                                                {43, "B100007.png", ""},
                                                {57, "C100003.png", "CC100003.png"},
                                                {58, "D100001.png", "DD100001.png"},
                                                {bombCode, "anniu.png", ""}}) {
        const ItemLook look = itemLook(player.game().tables(), code);
        EXPECT_EQ(look.imgShow, picture) << code;
        EXPECT_EQ(look.shadow, shadow) << code;
    }
}

TEST(ItemInfo, EveryItemHasACellThatOpensItsPopUp)
{
    HubGame player;
    Game& game = player.game();
    const DataProp& props = game.tables().dataProp;
    for (int code = 1; code <= shieldCode; ++code) {
        // The codes have gaps, which have no cell to show.
        if (itemKind(code) == ItemKind::none)
            continue;
        SCOPED_TRACE(code);
        Node& screen = game.scene().addChild(game.display.newLayer(), hub::overlayZ);
        ItemCell& cell = screen.add<ItemCell>(game, code, 100);
        cell.setPosition(game.display.center());
        cell.showInfoOnTap(screen);
        player.press(cell.name());

        const int quality = itemLook(game.tables(), code).quality;
        EXPECT_EQ(screen.findByName("Image_5_2_0")->isVisible(), quality >= 3);
        // Codes that are not equipment find no row here, and their pop-up is checked against the
        // prop's description instead.
        if (const auto row = props.getPlayerEquip(equipmentIdOfCode(code))) {
            const auto skill = game.tables().dataPlayer.getSkill(row->skillId);
            const std::string skillLine =
                skill ? skill->skillName + " Lv. " + std::to_string(skill->skillLevel) : "None";
            EXPECT_THAT(player.look().texts, IsSupersetOf({row->name, skillLine}));
        } else {
            EXPECT_TRUE(player.shows(props.getProp(code)->describe));
        }
        player.press("Button_1");
        // The cell can be pressed again only if Button_1 has really closed the pop-up.
        EXPECT_TRUE(player.canPress(cell.name()));
        screen.removeFromParent();
    }
}

TEST(ItemInfo, LinesAreCutByBytesButNeverInsideACharacter)
{
    // The numbers are end positions in bytes, counted from the start of the text. What lies beyond
    // the last one is dropped, here "gh".
    EXPECT_EQ(cutLines("abcdefgh", {3, 6}), "abc\ndef");
    EXPECT_EQ(cutLines("ab", {3, 6}), "ab\n");
    // Each é takes two bytes. Position 3 falls inside the first é, so the cut moves back to 2;
    // position 7 falls inside the second and moves back to 6.
    EXPECT_EQ(cutLines("abécdéf", {3, 7, 9}), "ab\nécd\néf");
}

} // namespace
} // namespace orbilune
