// Loading, saving, balances and progress. The operations on items are in DataUserItems.cpp.

#include "profile/DataUser.h"

#include "config/Keys.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"

#include <algorithm>
#include <utility>

namespace orbilune {

using namespace engine;

namespace {

constexpr int startingDiamonds = 2000;
constexpr int startingBombs = 2;
constexpr int startingShields = 2;
constexpr int startingGem = 24;

int saturatingSum(int count, int delta)
{
    return static_cast<int>(std::clamp<double>(double(count) + delta, -maxCount, maxCount));
}

} // namespace

DataUser::DataUser(const DataTables& tables, const Files& files, KeyValueStore& store, Log& log,
                   Platform platform, std::uint64_t uuidSeed)
    : tables_(tables),
      store_(store),
      log_(log),
      file_(files.writableFolder(), log),
      uuidSource_(uuidSeed)
{
    initUserData(platform);
}

void DataUser::initUserData(Platform platform)
{
    const bool isFirst = isFirstRun(platform);
    store_.setBool(GAME_KEY::FIRST_IN, false);
    if (isFirst) {
        file_.retireBackup();
        grantStartingGifts();
        takeNewerStoreEntries();
        settleUuids();
        flushData();
        writePlayerData2File();
        return;
    }

    // A load writes only what it had to mend, once the damaged files are kept aside.
    if (std::optional<UserData> saved = file_.load(tables_))
        user_data = std::move(*saved);
    else
        grantStartingGifts();
    takeNewerStoreEntries();
    settleUuids();
    if (!readData())
        saveData();
    if (!file_.isSound())
        writePlayerData2File();
}

bool DataUser::isFirstRun(Platform platform) const
{
    if (file_.exists())
        return false;
    // The flag alone is not enough: it is lost whenever the store is.
    return platform == Platform::mac ||
           (store_.getBool(GAME_KEY::FIRST_IN, true) && !file_.hasBackup());
}

void DataUser::grantStartingGifts()
{
    user_data.diamond = startingDiamonds;
    user_data.boomNum = startingBombs;
    user_data.protectNum = startingShields;
    gift_addResource(startingGem);
}

/// A profile of a higher generation than the store names was written after the store, by a save
/// that the store did not take part in or that a crash cut short: then the profile's copy of the
/// store is the newer one. Otherwise the store wins, as it always has. Either way the next save
/// counts on from the higher generation, also for a new profile.
void DataUser::takeNewerStoreEntries()
{
    int stored = store_.getInt(GAME_KEY::PROFILE_GENERATION, 0);
    if (stored < 0 || stored > maxCount || store_.isDamaged(GAME_KEY::PROFILE_GENERATION)) {
        log_.warning("The stored {} is damaged, and is not counted on",
                     GAME_KEY::PROFILE_GENERATION);
        store_.discard(GAME_KEY::PROFILE_GENERATION);
        stored = 0;
    }
    const std::optional<SaveCommit>& commit = file_.loadedCommit();
    generation_ = std::max(stored, commit ? commit->generation : 0);
    if (!commit || commit->generation <= stored)
        return;

    // A damaged store that lost its generation may be of any age, so only its gaps are filled.
    const bool isOlder = store_.has(GAME_KEY::PROFILE_GENERATION) || !store_.wasDamaged();
    store_.takeFrom(commit->store, !isOlder);
}

void DataUser::writePlayerData2File()
{
    profileIsDue_ = true;
    commitUnlessHeld();
}

void DataUser::saveData()
{
    store_.setInt(GAME_KEY::ENERGY_NUM, getEnergy());
    store_.setInt(GAME_KEY::DIAMOND_NUM, getDiamond());
    storeIsDue_ = true;
    commitUnlessHeld();
}

void DataUser::releaseSaves()
{
    --holds_;
    commitUnlessHeld();
}

void DataUser::commitUnlessHeld()
{
    if (holds_ == 0)
        commit();
}

void DataUser::commit()
{
    if (std::exchange(profileIsDue_, false)) {
        SaveCommit commit{.generation = std::min(generation_ + 1, maxCount),
                          .store = store_.soundEntries()};
        commit.store.insert_or_assign(std::string(GAME_KEY::PROFILE_GENERATION), commit.generation);
        switch (file_.save(user_data, commit)) {
        case ProfileFile::Outcome::unchanged:
            break;
        case ProfileFile::Outcome::written:
            // The store need not be written for this: until it is, the profile's copy of it is the
            // newer one, and whenever it is, it names this generation.
            generation_ = commit.generation;
            store_.setQuietly(GAME_KEY::PROFILE_GENERATION, generation_);
            break;
        case ProfileFile::Outcome::failed:
            profileIsDue_ = true;
            if (!std::exchange(holdsStore_, true))
                store_.hold();
            return;
        }
    }

    if (std::exchange(storeIsDue_, false) || holdsStore_)
        store_.flush();
    if (std::exchange(holdsStore_, false))
        store_.release();
}

bool DataUser::readData()
{
    bool isSound = true;
    const auto read = [&](std::string_view key, int current, int low, int high) {
        if (!store_.has(key))
            return current;
        const int stored = store_.getInt(key, current);
        if (!store_.isDamaged(key) && stored >= low && stored <= high)
            return stored;

        // The store wins over the profile only with a value that the game could have stored.
        log_.warning("The stored {} is damaged; the profile's {} is kept", key, current);
        store_.discard(key);
        isSound = false;
        return current;
    };
    user_data.energy = read(GAME_KEY::ENERGY_NUM, getEnergy(), minEnergy, maxEnergy);
    user_data.diamond = read(GAME_KEY::DIAMOND_NUM, getDiamond(), 0, maxDiamonds);
    return isSound;
}

void DataUser::flushData()
{
    saveData();
    readData();
}

void DataUser::increaseEnergy(double delta)
{
    user_data.energy = std::clamp<double>(user_data.energy + delta, minEnergy, maxEnergy);
    flushData();
}

void DataUser::increaseDiamond(double delta)
{
    user_data.diamond = static_cast<int>(std::clamp<double>(getDiamond() + delta, 0, maxDiamonds));
    flushData();
}

void DataUser::increaseBoomNum(int delta, bool save)
{
    increaseStock(user_data.boomNum, delta, save);
}

void DataUser::increaseProtectNum(int delta, bool save)
{
    increaseStock(user_data.protectNum, delta, save);
}

void DataUser::increaseDepotMaxCapacity()
{
    increaseStock(user_data.depotCapacity, placesPerExpansion, false);
}

void DataUser::increaseStock(int& stock, int delta, bool save)
{
    stock = saturatingSum(stock, delta);
    if (delta > 0 && save)
        writePlayerData2File();
}

void DataUser::setDaily(const Date& date)
{
    user_data.daily = date;
    writePlayerData2File();
}

void DataUser::setEnergyUpdate(const DateTime& time)
{
    user_data.energyUpdate = time;
    writePlayerData2File();
}

void DataUser::setTask(const TaskUpdate& update)
{
    update.applyTo(user_data.task);
    writePlayerData2File();
}

bool DataUser::hasLevelRecord(int id) const
{
    return id >= 1 && id <= std::ssize(user_data.levels);
}

std::optional<LevelRecord> DataUser::getLevelRecord(int id) const
{
    return hasLevelRecord(id) ? std::optional(user_data.levels[id - 1]) : std::nullopt;
}

void DataUser::insertLevel(int id, const LevelRecord& record)
{
    if (id < 1 || id > mapLevelCount) {
        log_.error("Level {} is not on the map, and cannot have a record", id);
        return;
    }
    std::vector<LevelRecord>& levels = user_data.levels;
    levels.resize(std::max<std::size_t>(levels.size(), id - 1));
    levels.insert(levels.begin() + (id - 1), record);
    writePlayerData2File();
}

void DataUser::increaseLevelTime(int id)
{
    if (hasLevelRecord(id))
        user_data.levels[id - 1].time = saturatingSum(user_data.levels[id - 1].time, 1);
    writePlayerData2File();
}

void DataUser::passLevel(int id, int stars)
{
    if (!hasLevelRecord(id)) {
        log_.error("Level {} was won but has no record", id);
        return;
    }
    LevelRecord& level = user_data.levels[id - 1];
    level.total = saturatingSum(level.total.value_or(0), 1);
    if (stars < level.star)
        return;

    if (level.star == 0)
        user_data.isFirstPass = true;
    level.star = stars;
    writePlayerData2File();
}

void DataUser::freshLevelTime()
{
    for (LevelRecord& level : user_data.levels)
        level.time = 0;
    writePlayerData2File();
}

void DataUser::setLevelsState(int id, int state)
{
    user_data.levels.at(id - 1).state = state;
}

void DataUser::setIsFirstPass(bool value)
{
    user_data.isFirstPass = value;
    writePlayerData2File();
}

} // namespace orbilune
