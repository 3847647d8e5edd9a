#pragma once

#include "data/ItemIds.h"
#include "data/Table.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace orbilune {

struct PlayerEquipRow {
    std::string name;
    std::string describe; ///< Where the item is found.
    int quality = 1;
    int type = 1; ///< The art model.
    double initAttack = 0;
    double growthAttack = 0;
    int minLevel = 1;
    int maxLevel = 1;
    int buyLevel = 1;   ///< The level of an item that is bought, drawn or given.
    int experience = 0; ///< What it gives as strengthening fodder.
    int pay = 0;        ///< Its price in the showcase.
    int sell = 0;
    int onekeyConsolidateDiamond = 0;
    int onekeyUpdradeDiamond = 0;
    int shootFrequence = 0;
    int skillId = 0; ///< 0 for none.

    /// Damage per second; for an armor, the fighter's hit points.
    double attackAt(int level) const { return initAttack + (level - minLevel) * growthAttack; }

    /// The figure that the shop and the gift pack name, which counts growth from level 1.
    double attackWhenBought() const { return initAttack + (buyLevel - 1) * growthAttack; }
};

/// A material or a resource. The bomb and the shield have only the first three fields.
struct PropRow {
    std::string name;
    std::string describe;
    int quality = 1;
    int type = 0;
    int experience = 0;
    int pay = 0;
    int sell = 0;
};

/// What one equipment level takes, by the item's quality.
struct UpgradeRow {
    std::array<int, highestQuality> experiences{};
    std::array<int, highestQuality> prices{};

    /// The experience that fills the level.
    int experience(int quality) const
    {
        return experiences.at(static_cast<std::size_t>(quality - 1));
    }

    /// The diamonds that all of that experience costs.
    int price(int quality) const { return prices.at(static_cast<std::size_t>(quality - 1)); }
};

/// What advancing an item takes and gives.
struct EquimentUpRow {
    int afterID = 0; ///< The item's own id when it cannot be advanced.
    int diamond = 0;
    int level = 0;
    int material1 = 0; ///< The equipment id of the second copy.
    int material2 = 0; ///< This and the next two are prop ids.
    int material3 = 0;
    int material4 = 0;

    std::array<int, 3> materials() const { return {material2, material3, material4}; }
};

/// Describes a kind of pick-up. The battle's pick-ups carry their own values.
struct RewardRow {
    std::string RM;
    std::optional<int> money;
    std::optional<double> defenceTime;
    std::optional<double> addHP;
};

struct ShopRow {
    int goodsID = 0; ///< An item code.
    int pay = 0;
};

struct LotteryEntry {
    int id = 0; ///< An equipment id.
    double probability = 0;
};

struct LotteryQualityEntry {
    int quality = 0;
    double probability = 0;
};

/// The prizes by quality. A draw walks a list in order, so the order is part of the data.
using LotteryLists = std::map<int, std::vector<LotteryEntry>>;

/// The diamonds for claiming an item's entry in the collection book.
struct EquimentRewardRow {
    int reward = 0;
};

/// Equipment, props and the economy.
class DataProp {
public:
    struct Tables {
        Table<PlayerEquipRow> playerEquip;
        Table<PropRow> prop;
        Table<UpgradeRow> upgrade;
        Table<EquimentUpRow> equimentUp;
        Table<RewardRow> reward;
        Table<ShopRow> shop;
        LotteryLists lottery;
        std::vector<LotteryQualityEntry> lottery2;
        Table<EquimentRewardRow> equimentReward;
    };

    DataProp() = default;
    explicit DataProp(Tables tables) : tables_(std::move(tables)) {}

    std::optional<PlayerEquipRow> getPlayerEquip(int id) const
    {
        return copyOfRow(tables_.playerEquip, id);
    }
    std::optional<PropRow> getProp(int id) const { return copyOfRow(tables_.prop, id); }
    std::optional<UpgradeRow> getUpgrade(int level) const
    {
        return copyOfRow(tables_.upgrade, level);
    }
    std::optional<EquimentUpRow> getEquimentUp(int id) const
    {
        return copyOfRow(tables_.equimentUp, id);
    }
    std::optional<RewardRow> getReward(RewardKind kind) const
    {
        return copyOfRow(tables_.reward, static_cast<int>(kind));
    }

    /// The goods are numbered from 1 without gaps.
    std::optional<ShopRow> getShop(int index) const { return copyOfRow(tables_.shop, index); }

    LotteryLists getLottery() const { return tables_.lottery; }
    std::vector<LotteryQualityEntry> getLottery2() const { return tables_.lottery2; }
    std::optional<EquimentRewardRow> getEquimentReward(int id) const
    {
        return copyOfRow(tables_.equimentReward, id);
    }

    const Tables& tables() const { return tables_; }

private:
    Tables tables_;
};

} // namespace orbilune
