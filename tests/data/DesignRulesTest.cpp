// What must stay true of the design, however its rows change.

#include "data/ItemIds.h"
#include "data/Shipped.h"
#include "engine/script/Sandbox.h"

#include <gmock/gmock.h>

#include <set>

using namespace orbilune;
using namespace testing;

namespace {

// An id without a row makes value() throw, which fails the test at that point.
PlayerEquipRow item(int id)
{
    return shipped().dataProp.getPlayerEquip(id).value();
}

// Whatever is neither body nor weapon is looked up as a wingman, so an armor id must not be passed
// in.
FireLevels gunsOf(int id)
{
    const DataPlayer& data = shipped().dataPlayer;
    const int index = familyIndex(id);
    if (slotOf(id) == Slot::body)
        return data.getBody(index).value();
    return (slotOf(id) == Slot::weapon ? data.getWeapons(index) : data.getWingman(index)).value();
}

/// Whether a text that is shown as two lines of `width` bytes loses nothing and splits no word.
bool fitsTwoLines(const std::string& text, std::size_t width)
{
    // The first line is cut at byte `width`, so a space must stand just before or just after the
    // cut. With width 30 that is byte 29 or 30. The size test comes first and keeps text[width]
    // inside the string.
    return text.size() <= width ||
           (text.size() <= 2 * width && (text[width - 1] == ' ' || text[width] == ' '));
}

TEST(DesignRules, TheDesignersMapHasTheGamesLevelsAndKinds)
{
    // The design's scripts and the game's code each know the campaign; they must tell one story.
    engine::Sandbox lua;
    lua.trust(testing_support::sourceFolder() / "design");
    // The loop runs ten ids past the last level, so a boss or elite level that the script places
    // there also lands in the lists and has to match the game's. Kinds other than these two have
    // no list and are skipped.
    lua.run(R"(
        local map = require "lib.map"
        local kinds = { boss = {}, elite = {} }
        for id = 1, map.levelCount + 10 do
            local list = kinds[map.kindOf(id)]
            if list then list[#list + 1] = id end
        end
        facts = { count = map.levelCount, boss = table.concat(kinds.boss, " "),
                  elite = table.concat(kinds.elite, " ") })",
            "facts");
    const engine::ScriptTable facts = lua.table("facts", "facts");
    const auto text = [&](const char* field) { return std::get<std::string>(*facts.find(field)); };
    // Writes ids as table.concat does above, so {3, 6} becomes "3 6". The comparison is by text,
    // which makes the order of the ids count.
    const auto joined = [](const auto& ids) {
        std::string line;
        for (const int id : ids)
            line += (line.empty() ? "" : " ") + std::to_string(id);
        return line;
    };

    EXPECT_EQ(std::get<double>(*facts.find("count")), mapLevelCount);
    EXPECT_EQ(text("boss"), joined(bossLevels));
    EXPECT_EQ(text("elite"), joined(eliteLevels));
}

TEST(DesignRules, EquipmentHasItsOwnNamesAndGrowsWithQuality)
{
    std::set<std::string> names;
    for (const auto& [id, row] : shipped().dataProp.tables().playerEquip) {
        SCOPED_TRACE(id);
        const EquimentUpRow advance = shipped().dataProp.getEquimentUp(id).value();
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_EQ(row.type, artModel(id));
        EXPECT_EQ(row.maxLevel, 20 * row.quality);
        EXPECT_EQ(row.maxLevel, advance.level);
        // An item that advances to itself ends its line. Any other step must raise the quality, so
        // a chain of advances can never run in a circle.
        EXPECT_TRUE(advance.afterID == id || item(advance.afterID).quality > row.quality);
        EXPECT_TRUE(fitsTwoLines(row.describe, 30)) << row.describe;

        for (int index = 1; index <= familySize; ++index) {
            const PlayerEquipRow other = item(equipmentIdOf(slotOf(id), index));
            if (other.quality <= row.quality)
                continue;
            EXPECT_GT(other.attackAt(1), row.attackAt(1)) << other.name;
            // Both items are compared at the weaker one's top level. The better one can reach it
            // too, since the top level is 20 times the quality.
            EXPECT_GT(other.attackAt(row.maxLevel), row.attackAt(row.maxLevel)) << other.name;
        }
    }
}

TEST(DesignRules, GearIsStrongEnoughAtTheStartAndAtTheEnd)
{
    // Adds up one item per slot, all with the same family index and level. An attack of 200 counts
    // as 1000, or as 50 in the armor slot.
    const auto power = [](int index, int level) {
        double sum = 0;
        for (Slot slot : allSlots)
            sum +=
                item(equipmentIdOf(slot, index)).attackAt(level) * (slot == Slot::armor ? 0.25 : 5);
        return sum;
    };
    EXPECT_GT(power(1, 1), shipped().dataLevel.getLevelInfo(3)->enemyPower);
    EXPECT_GT(power(familySize, 100), shipped().dataLevel.getLevelInfo(mapLevelCount)->enemyPower);
}

TEST(DesignRules, EverySkillSitsOnGearThatCanUseIt)
{
    for (int id = 1; id <= equipmentCount; ++id) {
        SCOPED_TRACE(id);
        const auto skill = shipped().dataPlayer.getSkill(item(id).skillId);
        if (!skill)
            continue;

        const bool isDefence = skill->kind == SkillKind::protect || skill->kind == SkillKind::brave;
        // This must be an ASSERT: it ends the test before an armor id with an attacking skill
        // could reach gunsOf().
        ASSERT_EQ(isDefence, slotOf(id) == Slot::armor);
        if (isDefence)
            continue;
        // The skill has to work at every fire level, so a single level without a laser, or without
        // emitters, is enough to fail.
        for (const FireLevel& level : gunsOf(id))
            EXPECT_TRUE(skill->kind == SkillKind::sharp ? level.laser.has_value()
                                                        : !level.emitters.empty());
    }
}

TEST(DesignRules, EachPrizeIsInTheOneLotteryListOfItsQuality)
{
    std::multiset<int> prizes;
    for (const auto& [quality, list] : shipped().dataProp.getLottery()) {
        double sum = 0;
        for (const LotteryEntry& prize : list) {
            EXPECT_EQ(item(prize.id).quality, quality) << prize.id;
            // A multiset keeps repeats, so a prize that is listed twice shows up in the count
            // below.
            prizes.insert(prize.id);
            sum += prize.probability;
        }
        EXPECT_NEAR(sum, 1, 1e-9) << quality;
    }
    // The first item of each family must be in no list at all.
    for (int id = 1; id <= equipmentCount; ++id)
        EXPECT_EQ(prizes.count(id), familyIndex(id) == 1 ? 0u : 1u) << id;
}

TEST(DesignRules, EveryLevelHasEnoughEnemiesToCarryItsPickUps)
{
    const DataLevel& data = shipped().dataLevel;
    for (const auto& [id, level] : data.tables().level) {
        int enemies = 0;
        for (const Wave& wave : level.waves)
            enemies += static_cast<int>(wave.entries.size());

        // Batches go to the four quarters of the enemies in turn, and no enemy gets two of a kind.
        for (RewardKind kind : allRewardKinds) {
            const LeaveChildRow plan =
                data.getLeaveChild(data.getLevelLeave(id)->prop(kind)).value();
            // The division comes first and drops the remainder: 27 enemies count as 24, so a plan
            // with min 3 may have up to 72 pick-ups.
            EXPECT_LE(plan.num, enemies / 4 * 4 * plan.min)
                << "level " << id << ", kind " << int(kind);
        }
    }
}

TEST(DesignRules, BriefingsFitTheirLinesAndTwoStarsALevelOpenTheMap)
{
    for (const auto& [id, info] : shipped().dataLevel.tables().levelInfo) {
        EXPECT_TRUE(fitsTwoLines(info.information, info.bossTexture ? 81 : 40)) << info.information;
        // Level 1 may ask for nothing, level 4 for at most 6.
        EXPECT_LE(info.condition, 2 * (id - 1)) << id;
    }
}

} // namespace
