#pragma once

#include "data/ItemIds.h"
#include "engine/core/Clock.h"
#include "profile/Items.h"
#include "profile/TaskRecord.h"

#include <array>
#include <limits>
#include <tuple>
#include <vector>

namespace orbilune {

inline constexpr int maxEnergy = 100;
/// A charge may take energy below 0, though no level lets it. A full bar below is far enough.
inline constexpr int minEnergy = -maxEnergy;
inline constexpr int maxDiamonds = std::numeric_limits<int>::max();
inline constexpr int maxStars = 3;
inline constexpr int placesPerExpansion = 10;

/// Where counts stop: out of any player's reach, and with room left to add to them in an int.
inline constexpr int maxCount = 999'999'999;

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const Date&) const = default;

    /// Written out for the same reason as the ordering of engine::DateTime.
    auto operator<=>(const Date& other) const
    {
        return std::tie(year, month, day) <=> std::tie(other.year, other.month, other.day);
    }
};

struct LevelRecord {
    int star = 0;             ///< The most stars won.
    int time = 0;             ///< Wins today.
    std::optional<int> total; ///< Wins ever; absent until the first.
    std::optional<int> state;

    bool operator==(const LevelRecord&) const = default;
};

/// How a piece of equipment stands in the collection book.
enum class CollectionState { neverOwned, rewardOpen, rewardTaken };

/// Equipment id N is at index N - 1.
using Collection = std::array<CollectionState, equipmentCount>;

/// The collection of a player who has only the starting gear.
Collection startingCollection();

/// The four pieces that the fighter wears; at first the starting gear.
struct WornItems {
    EquipmentItem body{.id = 1, .attack = 240, .tag = EquipmentTag::worn};
    EquipmentItem armor{.id = 28, .attack = 1600, .tag = EquipmentTag::worn};
    EquipmentItem wingman{.id = 19, .attack = 240, .tag = EquipmentTag::worn};
    EquipmentItem weapon{.id = 10, .attack = 240, .tag = EquipmentTag::worn};

    EquipmentItem& operator[](Slot slot);
    const EquipmentItem& operator[](Slot slot) const;

    bool operator==(const WornItems&) const = default;
};

struct Depot {
    ItemMap<EquipmentItem> equipment;
    ItemMap<DepotItem> resource;
    ItemMap<DepotItem> material;

    bool operator==(const Depot&) const = default;
};

/// All that is saved of a player. The names of the fields are the keys of the profile file.
struct UserData {
    int boomNum = 0; ///< Bombs.
    int depotCapacity = 50;
    int diamond = 0;
    double energy = maxEnergy;
    bool isFirstPass = false;        ///< The map has a newly won level to celebrate.
    int protectNum = 0;              ///< Shields.
    std::vector<LevelRecord> levels; ///< Level N is at index N - 1.
    Date daily;                      ///< The day of the last daily reset.
    engine::DateTime energyUpdate;   ///< The local time from which energy regenerates.
    TaskRecord task;
    WornItems prop;
    Depot depot;
    Collection illustrations = startingCollection();

    bool operator==(const UserData&) const = default;
};

} // namespace orbilune
