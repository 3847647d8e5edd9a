// Settled rows of the skill, item, economy and task tables, odd spellings and all.

#include "data/Shipped.h"

#include <gmock/gmock.h>

using namespace orbilune;
using namespace testing;
using std::nullopt;

namespace {

TEST(FixedRows, Skills)
{
    using enum SkillKind;
    // Gives a copy of the row; an unknown id throws and ends the test.
    const auto skill = [](int id) { return shipped().dataPlayer.getSkill(id).value(); };
    // The percentages stand twice, in the text and as 0.03 and 0.15. Nothing links the two, so a
    // change has to touch both.
    EXPECT_THAT(skill(1),
                FieldsAre("Sharp", sharp, 1, "Shoot enemy increase from 3% to 15%", 0.03, 0.15));
    // A skill with a single number leaves the last field unset instead of setting it to 0.
    EXPECT_THAT(skill(9), FieldsAre("Kill more enemy.", killMoreEnemy, 3,
                                    "More than 30% chance to damage enemy", 0.3, nullopt));
    // The double space before "rate" belongs to the settled text.
    EXPECT_THAT(skill(18), FieldsAre("Super Bullet", superBullet, 3,
                                     "Get 2.0 times the power with high  rate", 0.25, 2));
    // The text holds a no-break space, and an ordinary one does not match. The escape takes
    // exactly four hex digits, so the 20 after it is still text.
    EXPECT_THAT(skill(20),
                FieldsAre("Protect", protect, 2, "Damage reduction\u00a020%", 0.2, nullopt));
    EXPECT_THAT(skill(25), FieldsAre("Brave", brave, 1, "Get 30% chance to upgrade\u00a0equipment",
                                     0.3, nullopt));
    EXPECT_EQ(shipped().dataPlayer.tables().skill.size(), 27u);
}

TEST(FixedRows, Equipment)
{
    const auto item = [](int id) { return shipped().dataProp.getPlayerEquip(id).value(); };
    // Shared by most of the rows below, double space included.
    const std::string found = "Get with upgrade treasure  and level.";
    EXPECT_THAT(item(2), FieldsAre("AuroraStar", found, 2, 1, 180, 11.79, 1, 40, 20, 2000, 50000,
                                   5000, 20000, 50000, 10, 0));
    EXPECT_THAT(item(3), FieldsAre("HopeStar", found, 3, 1, 200, 13.22, 1, 60, 40, 10000, 100000,
                                   10000, 40000, 50000, 10, 0));
    EXPECT_THAT(item(4), FieldsAre("Glory", "Get with upgrade treasure shop level.", 2, 2, 180,
                                   11.79, 1, 40, 20, 2000, 40000, 1000, 20000, 50000, 10, 1));
    EXPECT_THAT(item(5), FieldsAre("Doomsday", found, 3, 2, 200, 13.9, 1, 60, 40, 10000, 100000,
                                   10000, 40000, 100000, 10, 2));
    EXPECT_THAT(item(6), FieldsAre("FutureGlory", found, 4, 2, 240, 15.95, 1, 80, 60, 20000, 200000,
                                   20000, 60000, 100000, 10, 3));
    EXPECT_THAT(item(27), FieldsAre("Colourfulfire", found, 5, 3, 150, 9.39, 1, 100, 80, 50000,
                                    250000, 25000, 100000, 200000, 10, 18));
    // The row of item 4 has 180 and 11.79, and 180 + 19 * 11.79 = 404.01: level 1 has the bare
    // 180, and each further level adds one step. The product is not exact in binary, hence the
    // comparison with a small tolerance.
    EXPECT_DOUBLE_EQ(item(4).attackAt(20), 404.01);
}

TEST(FixedRows, Props)
{
    const auto prop = [](int id) { return shipped().dataProp.getProp(id).value(); };
    EXPECT_THAT(prop(1), FieldsAre("Mashine stuff", " Stuff for upgrade", 1, 1, 50, 1000, 100));
    // The leading space and the line break are part of the text.
    EXPECT_THAT(prop(14),
                FieldsAre("UFOchip", " Stuff for upgrade\n Get this in level 38,45,and 58.", 5, 2,
                          50, 5000, 500));
    EXPECT_THAT(prop(23),
                FieldsAre("Bosspurpleem", "Use can get 3000 experence", 3, 2, 3000, 30000, 600));
    // The bomb is looked up by its named constant, and its last four numbers must all be 0.
    EXPECT_THAT(prop(bombCode), FieldsAre("Super Bumb", "Destroy more enemy", 5, 0, 0, 0, 0));
    EXPECT_EQ(shipped().dataProp.tables().prop.size(), 32u);
}

TEST(FixedRows, Economy)
{
    const DataProp& data = shipped().dataProp;
    // Each() demands the same number throughout a list, whatever its length. In both rows the
    // second number is an eighth of the first, rounded up: 268 / 8 = 33.5 gives 34, and 3492 / 8 =
    // 436.5 gives 437.
    EXPECT_THAT(data.getUpgrade(8).value(), FieldsAre(Each(268), Each(34)));
    EXPECT_THAT(data.getUpgrade(39).value(), FieldsAre(Each(3492), Each(437)));
    EXPECT_THAT(data.getEquimentUp(10).value(), FieldsAre(11, 5000, 20, 10, 4, 5, 6));
    // Item 36 leads to itself, which marks the end of a line of advances; item 10 above still
    // leads on to 11.
    EXPECT_THAT(data.getEquimentUp(36).value(), FieldsAre(36, 50000, 100, 36, 13, 14, 15));
    EXPECT_THAT(data.getReward(RewardKind::R_HP_UP).value(),
                FieldsAre("增加HP", nullopt, nullopt, 0.25));
    EXPECT_THAT(data.getShop(1).value(), FieldsAre(37, 100000));
    EXPECT_THAT(data.getShop(8).value(), FieldsAre(43, 20000));
    EXPECT_FALSE(data.getShop(9));
    EXPECT_EQ(data.getEquimentReward(9).value().reward, 20000);
    EXPECT_EQ(data.getEquimentReward(12).value().reward, 2500);

    // The four chances add up to 1.
    EXPECT_THAT(data.getLottery2(), ElementsAre(FieldsAre(2, 0.6), FieldsAre(3, 0.25),
                                                FieldsAre(4, 0.1), FieldsAre(5, 0.05)));
    // The lists are keyed by quality. Here 3 * 0.27 + 0.19 = 1, the sum that DesignRules asks of
    // every list, so changing one chance means changing another.
    EXPECT_THAT(data.getLottery().at(5), ElementsAre(FieldsAre(36, 0.27), FieldsAre(27, 0.27),
                                                     FieldsAre(18, 0.27), FieldsAre(9, 0.19)));
}

TEST(FixedRows, Tasks)
{
    const DataTask& data = shipped().dataTask;
    // The amount stands in the row and again in the text, and both are settled.
    EXPECT_THAT(data.getTask1(3).value(), FieldsAre(3, 1, 0, 500, 0, "3level.Get 500 diamonds", 1));
    EXPECT_THAT(data.getTask1(8).value(),
                FieldsAre(8, 1, 0, 1000, 0, "8 level.Get 1000 diamonds", 1));
    // The key 104 and the level number 4 in the row are different things; the text names the
    // level.
    EXPECT_THAT(data.getTask2(104).value(),
                FieldsAre(4, 3, 0, 6000, 0, "Win 3 stars in 4 level.Get 6000 diamonds", 1));
    EXPECT_THAT(data.getTask3(210).value(),
                FieldsAre(100, 0, 0, 20000, 0, "Won 100st equip.Get 20000 diamonds", 2));
    EXPECT_THAT(data.getTask4(505).value(),
                FieldsAre(0, 0, 1, 5000, 0, "Searched treasure . Get 5000 diamonds", 8));
    EXPECT_THAT(data.getTask5(603).value(),
                FieldsAre(0, 0, 1, 0, 50, "Chanllenge 1 times Boss level.get 50 HP ", 5));
    // None of these ids may have a row. The four lookups are joined, so a failure does not tell
    // which of them found something.
    EXPECT_FALSE(data.getTask1(52) || data.getTask2(152) || data.getTask3(211) ||
                 data.getTask5(604));

    // The design keeps its own list of the boss and elite levels.
    const std::map<LevelKind, int> rewards{
        {LevelKind::normal, 500}, {LevelKind::elite, 1000}, {LevelKind::boss, 3000}};
    // This ties the task table to levelKind(): the rows above give 500 for level 3 and 1000 for
    // level 8, so these must be a normal and an elite level. Making a level a boss level also
    // means raising its reward to 3000.
    for (int id = 1; id <= mapLevelCount; ++id)
        EXPECT_EQ(data.getTask1(id).value().diamond, rewards.at(levelKind(id))) << id;
}

} // namespace
