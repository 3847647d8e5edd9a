#pragma once

// The id spaces that the whole game shares: equipment, item codes, levels, enemies and pick-ups.

#include <algorithm>
#include <array>

namespace orbilune {

// Equipment ids form four families of nine: bodies, weapons, wingmen, armors. A family holds three
// art models of three items each, and advancing takes an item to the next one of its model.

/// In the order of the screens, which is not the order of the families.
enum class Slot { body = 1, armor, wingman, weapon };

inline constexpr std::array allSlots{Slot::body, Slot::armor, Slot::wingman, Slot::weapon};
inline constexpr int equipmentCount = 36;
inline constexpr int familySize = 9;
inline constexpr int itemsPerModel = 3;
inline constexpr int highestQuality = 5;

constexpr bool isEquipmentId(int id)
{
    return id >= 1 && id <= equipmentCount;
}

constexpr Slot slotOf(int equipmentId)
{
    if (equipmentId <= familySize)
        return Slot::body;
    if (equipmentId <= 2 * familySize)
        return Slot::weapon;
    return equipmentId <= 3 * familySize ? Slot::wingman : Slot::armor;
}

/// The item's place in its family, 1 to 9; also its index in the fire tables.
constexpr int familyIndex(int equipmentId)
{
    return (equipmentId - 1) % familySize + 1;
}

/// 1 to 3.
constexpr int artModel(int equipmentId)
{
    return (familyIndex(equipmentId) - 1) / itemsPerModel + 1;
}

/// The id of a slot's item with the family index `index`. Index 1 is the starting gear.
constexpr int equipmentIdOf(Slot slot, int index)
{
    int id = index;
    while (slotOf(id) != slot)
        id += familySize;
    return id;
}

// Item codes name anything that can be won or bought.

enum class ItemKind { none, material, resource, equipment, bomb, shield };

inline constexpr int lastMaterialCode = 15;
inline constexpr int lastResourceCode = 30;
inline constexpr int bombCode = 100;
inline constexpr int shieldCode = 101;

constexpr int equipmentIdOfCode(int itemCode)
{
    return itemCode - lastResourceCode;
}

constexpr int codeOfEquipment(int equipmentId)
{
    return equipmentId + lastResourceCode;
}

/// Every kind but equipment is a prop, whose id is its item code.
constexpr ItemKind itemKind(int itemCode)
{
    if (itemCode == bombCode)
        return ItemKind::bomb;
    if (itemCode == shieldCode)
        return ItemKind::shield;
    if (itemCode < 1 || itemCode > codeOfEquipment(equipmentCount))
        return ItemKind::none;
    if (itemCode <= lastMaterialCode)
        return ItemKind::material;
    return itemCode <= lastResourceCode ? ItemKind::resource : ItemKind::equipment;
}

// Levels. The design's map script states the same campaign, and a test holds the two alike.

enum class LevelKind { normal, elite, boss, activity };

inline constexpr int mapLevelCount = 51;
inline constexpr int firstActivityLevel = 1001;
inline constexpr int activityLevelCount = 9;
inline constexpr std::array bossLevels{4, 11, 21, 31, 41, 51};
inline constexpr std::array eliteLevels{8, 15, 18, 25, 28, 35, 38, 45, 48};

constexpr LevelKind levelKind(int levelId)
{
    if (levelId >= firstActivityLevel)
        return LevelKind::activity;
    if (std::find(bossLevels.begin(), bossLevels.end(), levelId) != bossLevels.end())
        return LevelKind::boss;
    if (std::find(eliteLevels.begin(), eliteLevels.end(), levelId) != eliteLevels.end())
        return LevelKind::elite;
    return LevelKind::normal;
}

/// Whether the first spawn entry of the level's last wave is sure to be a boss.
constexpr bool endsWithBoss(int levelId)
{
    const LevelKind kind = levelKind(levelId);
    return levelId == 1 || kind == LevelKind::boss || kind == LevelKind::elite;
}

// A boss id has six digits: the model, 1 for two phases, two of variant, 0, and the phase's look.

inline constexpr int idsPerBossModel = 100000;
inline constexpr int bossModelCount = 5;

constexpr bool isBossId(int enemyId)
{
    return enemyId > idsPerBossModel;
}

constexpr int bossModel(int bossId)
{
    return bossId / idsPerBossModel;
}

/// The second phase of such a boss is the enemy row of `secondPhaseOf`.
constexpr bool hasTwoPhases(int bossId)
{
    return bossId % idsPerBossModel >= idsPerBossModel / 10;
}

constexpr int secondPhaseOf(int bossId)
{
    return bossId + 1;
}

constexpr bool opensInSecondLook(int bossId)
{
    return !hasTwoPhases(bossId) && bossId % 10 > 1;
}

/// The battle's pick-ups.
enum class RewardKind {
    R_STAR1 = 1,
    R_STAR2,
    R_STAR3,
    R_WEAPON_UP1,
    R_WEAPON_UP2,
    R_PROTECT,
    R_HP_UP,
};

inline constexpr std::array allRewardKinds{
    RewardKind::R_STAR1,      RewardKind::R_STAR2,   RewardKind::R_STAR3, RewardKind::R_WEAPON_UP1,
    RewardKind::R_WEAPON_UP2, RewardKind::R_PROTECT, RewardKind::R_HP_UP,
};
inline constexpr std::array starKinds{RewardKind::R_STAR1, RewardKind::R_STAR2,
                                      RewardKind::R_STAR3};

} // namespace orbilune
