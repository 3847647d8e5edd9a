// Loading, saving, balances and progress. The operations on items are in DataUserItems.cpp.

#include "profile/DataUser.h"

#include "config/Keys.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"

#include <algorithm>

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

void DataUser::saveData()
{
    store_.setInt(GAME_KEY::ENERGY_NUM, getEnergy());
    store_.setInt(GAME_KEY::DIAMOND_NUM, getDiamond());
    store_.flush();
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
