#pragma once

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "profile/EquipData.h"
#include "profile/ProfileFile.h"
#include "profile/UserData.h"

#include <functional>
#include <set>

namespace engine {
class Files;
class KeyValueStore;
} // namespace engine

namespace orbilune {

using LiveEquipment = Live<EquipmentItem>;
using LiveDepotItem = Live<DepotItem>;

/// The player's profile and every operation on it.
///
/// The record is reached only through these operations, so that every change is saved as its
/// operation promises. An operation saves only what its comment says: "writes" is the whole profile
/// file, "stores" is energy and diamonds in the key-value store, which wins over the file at load.
/// Whoever changes a live record in place writes the file afterwards. A failed save is reported,
/// never thrown.
///
/// The two files are written as one commit: the profile first, then the store. Between
/// `holdSaves` and `releaseSaves` every save waits, and all of them are committed at the end.
class DataUser {
public:
    /// Loads the profile, recovers it, or on the first run creates it.
    DataUser(const DataTables& tables, const engine::Files& files, engine::KeyValueStore& store,
             engine::Log& log, engine::Platform platform, std::uint64_t uuidSeed);
    DataUser(const DataUser&) = delete;
    DataUser& operator=(const DataUser&) = delete;

    /// Called whenever a collection reward opens, so that the app can send `RefreshIllNum`.
    std::function<void()> onCollectionRewardOpened;

    const DataTables& tables() const { return tables_; }

    // Saving.

    void writePlayerData2File();
    void flushJson() { writePlayerData2File(); }
    void saveData();
    /// A balance that the store does not hold, or holds damaged or beyond the game's bounds, stays
    /// as it is. Says whether both that it holds were sound.
    bool readData();
    /// Stores the balances and reads them back, as whole numbers.
    void flushData();

    /// These nest. What was saved in between is committed when the last hold is released.
    void holdSaves() { ++holds_; }
    void releaseSaves();

    // Balances. They saturate and never wrap.

    int getEnergy() const { return static_cast<int>(user_data.energy); }
    int getDiamond() const { return user_data.diamond; }
    int getBoomNum() const { return user_data.boomNum; }
    int getProtectNum() const { return user_data.protectNum; }

    /// Up to `maxEnergy`, and possibly below 0. Drops the result's fraction; stores.
    void increaseEnergy(double delta);
    /// Down to 0. Drops the result's fraction, so a charge is rounded up; stores.
    void increaseDiamond(double delta);
    /// These two write only a gain, and only when asked to.
    void increaseBoomNum(int delta, bool save = false);
    void increaseProtectNum(int delta, bool save = false);

    // Dates and tasks. The setters write.

    Date& getDaily() { return user_data.daily; }
    void setDaily(const Date& date);
    engine::DateTime& getEnergyUpdate() { return user_data.energyUpdate; }
    void setEnergyUpdate(const engine::DateTime& time);
    TaskRecord& getTask() { return user_data.task; }
    const TaskRecord& getTask() const { return user_data.task; }
    void setTask(const TaskUpdate& update);

    // Levels.

    std::vector<LevelRecord>& getLevels() { return user_data.levels; }
    const std::vector<LevelRecord>& getLevels() const { return user_data.levels; }
    /// A copy; nothing for a level that was never started, or an activity level.
    std::optional<LevelRecord> getLevelRecord(int id) const;
    /// Lower levels that have no record get an empty one. Writes.
    void insertLevel(int id, const LevelRecord& record = {});
    /// Counts one of today's wins, if the level has a record. Writes.
    void increaseLevelTime(int id);
    /// Counts a win and keeps the best stars. Writes, unless the record had more stars.
    void passLevel(int id, int stars);
    /// Clears today's wins. Writes.
    void freshLevelTime();
    void setLevelsState(int id, int state);
    bool getIsFirstPass() const { return user_data.isFirstPass; }
    /// Writes.
    void setIsFirstPass(bool value);

    // The worn pieces.

    LiveEquipment getWorn(Slot slot) { return LiveEquipment(user_data.prop[slot]); }
    EquipData getEquipData(Slot slot) const { return equipDataOf(user_data.prop[slot], tables_); }
    EquipData getBodyData() const { return getEquipData(Slot::body); }
    EquipData getArmorData() const { return getEquipData(Slot::armor); }
    EquipData getWingmanData() const { return getEquipData(Slot::wingman); }
    EquipData getWeaponsData() const { return getEquipData(Slot::weapon); }

    /// Takes the piece's uuid, id, level and experience.
    void setWorn(Slot slot, const EquipmentItem& piece);
    void setBodyData(const EquipmentItem& piece) { setWorn(Slot::body, piece); }
    void setArmorData(const EquipmentItem& piece) { setWorn(Slot::armor, piece); }
    void setWingmanData(const EquipmentItem& piece) { setWorn(Slot::wingman, piece); }
    void setWeaponsData(const EquipmentItem& piece) { setWorn(Slot::weapon, piece); }

    /// The highest level of any piece, worn or not.
    int getMaxLevel() const;

    // The depot. Lists put the highest quality first, and equal qualities by id.

    const Depot& getDepot() const { return user_data.depot; }
    int getDepotMaxCapacity() const { return user_data.depotCapacity; }
    void increaseDepotMaxCapacity();
    /// The places in use. Materials take none.
    int getPropCount() const;

    std::vector<LiveEquipment> getDepotEquiment();
    std::vector<LiveDepotItem> getDepotResource();
    /// The same, to be read at once: unlike a handle, a pointer does not tell that its item has
    /// gone. Each handle looks its item up, which tells in a depot of many thousands.
    std::vector<const EquipmentItem*> depotEquipmentInOrder() const;
    std::vector<const DepotItem*> depotResourcesInOrder() const;
    std::vector<LiveDepotItem> getDepotMaterial();

    /// The depot's pieces for a slot, led by the worn one if `withEquipped`.
    std::vector<LiveEquipment> getAll(Slot slot, bool withEquipped = true);
    auto getAllBody(bool withEquipped = true) { return getAll(Slot::body, withEquipped); }
    auto getAllArmor(bool withEquipped = true) { return getAll(Slot::armor, withEquipped); }
    auto getAllWingman(bool withEquipped = true) { return getAll(Slot::wingman, withEquipped); }
    auto getAllWeapon(bool withEquipped = true) { return getAll(Slot::weapon, withEquipped); }

    // Adding. To the first three, the id 0 stands for no item.

    /// Keeps the piece's level and attack and opens its collection reward. Writes, unless the piece
    /// has `isFlush`.
    void addEquipment(EquipmentItem piece);
    /// These two write.
    void addResource(int id);
    void addMaterial(int id);

    /// Adds the piece at its lowest level, and leaves the collection book alone.
    void gift_addEquipment(EquipmentItem piece);
    void gift_addResource(int id);
    void gift_addMaterial(int id);
    /// Replaces a piece of the depot with one that brings its own uuid.
    void gift_updateEquimnet(const std::string& oldUuid, EquipmentItem piece);

    // Selling only removes: the caller pays the price.

    void sellEquipment(const std::string& uuid) { user_data.depot.equipment.erase(uuid); }
    void sellResource(const std::string& uuid) { user_data.depot.resource.erase(uuid); }
    void sellMaterial(const std::string& uuid) { user_data.depot.material.erase(uuid); }

    // The collection book, by equipment id.

    const Collection& getIllustrations() const { return user_data.illustrations; }
    CollectionState getIllustration(int id) const { return user_data.illustrations.at(id - 1); }
    void setIllustration(int id, CollectionState state);
    /// Opens the reward of a piece that was never owned before.
    void markOwned(int id);

private:
    /// Only the tests define it, to set up cases that no operation makes.
    friend struct ProfileRecord;

    void initUserData(engine::Platform platform);
    void takeNewerStoreEntries();
    void commitUnlessHeld();
    void commit();
    bool isFirstRun(engine::Platform platform) const;
    void grantStartingGifts();
    void settleUuids();
    std::string newUuid();
    void increaseStock(int& stock, int delta, bool save);
    bool hasLevelRecord(int id) const;
    void putInDepot(EquipmentItem piece);
    void putInDepot(ItemMap<DepotItem>& items, int id);

    const DataTables& tables_;
    engine::KeyValueStore& store_;
    engine::Log& log_;
    ProfileFile file_;
    UserData user_data;

    /// A generator apart from the game's, so that gaining an item changes no later draw.
    engine::Random uuidSource_;
    /// Sold items stay in here, so that a handle to one never finds another in its place.
    std::set<std::string> usedUuids_;

    int generation_ = 0; ///< Of the last profile written or loaded.
    int holds_ = 0;
    bool profileIsDue_ = false;
    bool storeIsDue_ = false;
    /// The store waits while the profile that must go before it cannot be written.
    bool holdsStore_ = false;
};

} // namespace orbilune
