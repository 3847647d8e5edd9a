/*
 * Buys, scrolls and reads rows in the shop through its controls, then checks the profile, the
 * events sent to the host and the texts on the screen. Goods are reached by control names such as
 * "buy37", so the tests depend on the numbering of the shipped goods. The last test runs on an
 * installation with one edited table.
 */
#include "config/English.h"
#include "game/TestGame.h"
#include "robustness/Installation.h"

#include <gmock/gmock.h>

namespace orbilune {
namespace {

using Events = std::vector<std::string>;

void setDiamonds(TestGame& player, int diamonds)
{
    // The profile takes a change and not a total, so the difference is added. It is negative when
    // the balance has to fall.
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

    // One diamond short of the price. The press alone gives nothing, so there is still the one
    // body from the first purchase. Accepting the offer adds the second and leaves the 99999
    // untouched.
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
    // Level 40 is 39 steps above level 1: 210 + 39 * 14.4 = 771.6.
    EXPECT_DOUBLE_EQ(bodies[1]->attack, 210 + 39 * 14.4);
}

TEST(Shop, ScrollsToItsLastGoodAndDescribesIt)
{
    HubGame player;
    player.press("Shop");
    for (int i = 0; i < 4; ++i)
        player.drag({320, 100}, {320, 700}, 20);
    // Lets the list come to rest, so that the press meets the row where it was found.
    player.wait(90);

    player.press("item43");
    EXPECT_TRUE(
        player.shows(player.game().tables().dataProp.getPlayerEquip(13)->describe.substr(0, 10)));
    EXPECT_FALSE(player.canPress("buy43"));
}

TEST(Shop, AGoodWithoutASkillSaysNoneForItsSkillAndItsEffect)
{
    // Every good of the shipped shop has a skill, so one loses it here.
    const Installation installation;
    const std::string table = "res/tables/dataProp.lua";
    std::string rows = shippedContents(table);
    const std::string::size_type glory = rows.find("[4] = {");
    // The comma keeps skill 10 and the like from matching. If the match lies in a later row, or
    // there is none, the check below stops the test before the text is changed.
    const std::string::size_type skill = rows.find("skillId = 1,", glory);
    ASSERT_LT(skill, rows.find('\n', glory));
    rows.replace(skill, std::string_view("skillId = 1").size(), "skillId = 0");
    installation.replace(table, rows);
    HubGame player({.entryFolder = installation.path()});
    // Makes sure that the game has read the edited table and not the shipped one.
    ASSERT_EQ(player.game().tables().dataProp.getPlayerEquip(4)->skillId, 0);
    player.press("Shop");

    // Two parents up from the button is the whole row. Searching from there keeps the same names
    // in other rows out of the answer.
    const engine::Node& row = *player.game().scene().findByName("buy34")->parent()->parent();
    const auto shown = [&](std::string_view name) {
        const auto* label = dynamic_cast<const engine::Label*>(row.findByName(name));
        return label && label->isShown() ? label->text() : "(not shown)";
    };
    EXPECT_EQ(shown("equipment/skill"), ENGLISH::none.str());
    EXPECT_EQ(shown("equipment/effect"), ENGLISH::none.str());
    for (const char* empty : {"equipment/skillLevel", "equipment/effectCaption"})
        EXPECT_THAT(shown(empty), testing::AnyOf("", "(not shown)")) << empty;
}

} // namespace
} // namespace orbilune
