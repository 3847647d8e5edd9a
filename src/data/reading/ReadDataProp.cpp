/*
 * Reads equipment, props, upgrade costs, rewards, the shop and the lottery. Equipment rows are
 * checked against the skills of the DataPlayer passed in, so that has to be loaded first. Within
 * the module, lottery is read before lottery2, which refers to it. At the end requireEveryItem
 * checks that the tables have no gaps in the ids that must exist.
 */
#include "data/reading/Readers.h"

using namespace engine;

namespace orbilune {

namespace {

constexpr int typeCount = 3;
// Caps maxLevel and is also the number of upgrade rows required, so every level that equipment can
// reach has its row.
constexpr int highestEquipmentLevel = 100;

int quality(const Record& row)
{
    return row.integer("quality", 1, highestQuality);
}

int equipmentId(const Record& row, const char* field)
{
    return row.integer(field, 1, equipmentCount);
}

PlayerEquipRow readEquipment(const Record& row, const Table<SkillRow>& skills)
{
    const int minLevel = row.integer("minLevel", 1);
    // Each level bounds the next: with minLevel 10 and maxLevel 40, buyLevel must lie from 10 to
    // 40.
    const int maxLevel = row.integer("maxLevel", minLevel, highestEquipmentLevel);
    // A skillId of 0 is stored without a lookup; any other value must be a row of skill.
    return {.name = row.text("name"),
            .describe = row.text("describe"),
            .quality = quality(row),
            .type = row.integer("type", 1, typeCount),
            .initAttack = positiveNumber(row, "initAttack"),
            .growthAttack = row.number("growthAttack"),
            .minLevel = minLevel,
            .maxLevel = maxLevel,
            .buyLevel = row.integer("buyLevel", minLevel, maxLevel),
            .experience = row.integer("experience", 0),
            .pay = row.integer("pay", 0),
            .sell = row.integer("sell", 0),
            .onekeyConsolidateDiamond = row.integer("onekeyConsolidateDiamond", 0),
            .onekeyUpdradeDiamond = row.integer("onekeyUpdradeDiamond", 0),
            .shootFrequence = row.integer("shootFrequence"),
            .skillId =
                row.integer("skillId") == 0 ? 0 : reference(row, "skillId", skills, "skill")};
}

PropRow readProp(int id, const Record& row)
{
    PropRow prop{row.text("name"), row.text("describe"), quality(row)};
    // For the bomb and the shield only name, description and quality are read. Their type,
    // experience and prices keep the defaults of PropRow, whatever the row says.
    if (id != bombCode && id != shieldCode) {
        prop.type = row.integer("type", 1, typeCount);
        prop.experience = row.integer("experience", 0);
        prop.pay = row.integer("pay", 0);
        prop.sell = row.integer("sell", 0);
    }
    return prop;
}

UpgradeRow readUpgrade(const Record& row)
{
    UpgradeRow upgrade;
    // One index fills both arrays: experience1 and price1 go to index 0. An experience must be at
    // least 1, but a price may be 0.
    for (std::size_t i = 0; i < upgrade.experiences.size(); ++i) {
        const std::string digit = std::to_string(i + 1);
        upgrade.experiences[i] = row.integer("experience" + digit, 1);
        upgrade.prices[i] = row.integer("price" + digit, 0);
    }
    return upgrade;
}

EquimentUpRow readEquimentUp(const Record& row)
{
    // afterID and material1 are equipment ids, while the other three materials are codes up to
    // lastMaterialCode. The same number therefore means different things in material1 and
    // material2.
    return {.afterID = equipmentId(row, "afterID"),
            .diamond = row.integer("diamond", 0),
            .level = row.integer("level", 1),
            .material1 = equipmentId(row, "material1"),
            .material2 = row.integer("material2", 1, lastMaterialCode),
            .material3 = row.integer("material3", 1, lastMaterialCode),
            .material4 = row.integer("material4", 1, lastMaterialCode)};
}

RewardRow readReward(const Record& row)
{
    return {row.text("RM"), row.optionalInteger("money"), row.optionalNumber("defenceTime"),
            row.optionalNumber("addHP")};
}

ShopRow readShop(const Record& row)
{
    return {itemCode(row, "goodsID"), row.integer("pay", 0)};
}

/// A draw must have something to land on.
template <class ReadEntry>
auto readDrawList(const Record& list, ReadEntry readEntry)
{
    auto entries = readList(list, readEntry);
    if (entries.empty())
        list.fail("is empty");
    return entries;
}

void readLottery(ModuleFile& file, DataProp::Tables& tables)
{
    // Every row of lottery is a list of its own, and an empty one fails in readDrawList.
    tables.lottery = file.readRows("lottery", [](const Record& list) {
        return readDrawList(list, [](const Record& row) {
            return LotteryEntry{equipmentId(row, "id"), probability(row, "probability")};
        });
    });
    // Read whole, because lottery2 is a single list and not a table of rows. Its quality is the id
    // of a lottery row, so that table must already be filled.
    tables.lottery2 = file.readWhole("lottery2", [&](const Record& list) {
        return readDrawList(list, [&](const Record& row) {
            return LotteryQualityEntry{reference(row, "quality", tables.lottery, "lottery"),
                                       probability(row, "probability")};
        });
    });
}

void requireEveryItem(const ModuleFile& file, const DataProp::Tables& tables)
{
    file.requireRows("playerEquip", tables.playerEquip, 1, equipmentCount);
    file.requireRows("equimentUp", tables.equimentUp, 1, equipmentCount);
    file.requireRows("equimentReward", tables.equimentReward, 1, equipmentCount);
    file.requireRows("upgrade", tables.upgrade, 1, highestEquipmentLevel);
    // Resources form one range from 1, while the bomb and the shield have codes that are checked
    // singly.
    file.requireRows("prop", tables.prop, 1, lastResourceCode);
    file.requireRows("prop", tables.prop, bombCode, 1);
    file.requireRows("prop", tables.prop, shieldCode, 1);
    // Uses the table's own size as the count, so the ids must run from 1 without gaps: three rows
    // numbered 1, 2 and 4 fail because 3 is missing. An empty shop passes.
    file.requireRows("shop", tables.shop, 1, static_cast<int>(tables.shop.size()));
}

} // namespace

DataProp readDataProp(ModuleFile file, const DataPlayer& player)
{
    DataProp::Tables tables;
    // The skills come from another module, through `player`.
    tables.playerEquip = file.readRows("playerEquip", [&](const Record& row) {
        return readEquipment(row, player.tables().skill);
    });
    tables.prop = file.readRows("prop", readProp);
    tables.upgrade = file.readRows("upgrade", readUpgrade);
    tables.equimentUp = file.readRows("equimentUp", readEquimentUp);
    tables.reward = file.readRows("reward", readReward);
    tables.shop = file.readRows("shop", readShop);
    readLottery(file, tables);
    tables.equimentReward = file.readRows("equimentReward", [](const Record& row) {
        return EquimentRewardRow{row.integer("reward", 0)};
    });

    requireEveryItem(file, tables);
    return DataProp(std::move(tables));
}

} // namespace orbilune
