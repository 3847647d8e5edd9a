#pragma once

#include "data/DataTables.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "profile/DataUser.h"
#include "support/ProfileRecord.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace orbilune {

/// Tables of the game's shape, with round numbers that rebalancing the game will not change.
inline DataTables sampleTables()
{
    constexpr std::array qualities{1, 2, 3, 2, 3, 4, 3, 4, 5};
    DataProp::Tables props;
    for (int id = 1; id <= equipmentCount; ++id) {
        const int quality = qualities.at(familyIndex(id) - 1);
        const bool isTop = id % itemsPerModel == 0;
        const int material = 3 * quality + 1;
        props.playerEquip[id] = {.quality = quality,
                                 .initAttack = 100.0 * id,
                                 .growthAttack = 2.5,
                                 .maxLevel = 20 * quality,
                                 .experience = 1000 * quality,
                                 .onekeyConsolidateDiamond = 20000,
                                 .onekeyUpdradeDiamond = 50000,
                                 .skillId = id == 4 ? 1 : 0};
        props.equimentUp[id] = {isTop ? id : id + 1, 12000,       20 * quality, id, material,
                                material + 1,        material + 2};
    }
    for (int id = 1; id <= lastResourceCode; ++id) {
        const int quality = id <= lastMaterialCode ? (id + 2) / 3 : (id - 1) % 5 + 1;
        props.prop[id] = {.quality = quality, .experience = 10 * id};
    }
    for (int level = 1; level <= 100; ++level) {
        const int experience = 2 * level * level + 10 * level + 60;
        props.upgrade[level].experiences.fill(experience);
        props.upgrade[level].prices.fill((experience + 7) / 8);
    }

    DataTask::Tables tasks;
    for (int level = 1; level <= mapLevelCount; ++level)
        tasks.task1[level] = tasks.task2[100 + level] = {};
    for (int id = 201; id <= 210; ++id)
        tasks.task3[id] = {};

    DataPlayer::Tables player;
    player.skill[1].skillName = "Sharp";
    return {
        .dataPlayer = DataPlayer(player), .dataProp = DataProp(props), .dataTask = DataTask(tasks)};
}

/// An empty writable folder in which the profile can be started again and again.
class ProfileTest : public testing::Test {
protected:
    /// Ends the previous run and begins another, always with the same seed.
    DataUser& start(engine::Platform platform = engine::Platform::android)
    {
        user.reset();
        log.warnings.clear();
        store.emplace(folder.path() / "store.json", log);
        return user.emplace(tables, files, *store, log, platform, 7);
    }

    /// Ends the run, as the game's exit does.
    void end()
    {
        user.reset();
        store.reset();
    }

    std::optional<std::string> contents(const std::string& name) const
    {
        return engine::readFile(folder.path() / name);
    }

    /// The fields of the profile file, less the record of the commit that wrote it.
    nlohmann::json savedFields() const
    {
        nlohmann::json fields = nlohmann::json::parse(contents("data5.dat").value());
        fields.erase("commit");
        return fields;
    }

    void remove(const std::string& name) { std::filesystem::remove_all(folder.path() / name); }

    /// Puts a piece in the depot under a uuid that the test can name it by.
    EquipmentItem& stock(const std::string& uuid, int id, int level = 1)
    {
        return recordOf(*user).depot.equipment[uuid] = {.uuid = uuid, .id = id, .level = level};
    }

    template <class Item>
    static std::vector<int> idsOf(const std::vector<Live<Item>>& items)
    {
        std::vector<int> ids;
        ids.reserve(items.size());
        for (const Live<Item>& item : items)
            ids.push_back(item->id);
        return ids;
    }

    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>()); }

    const DataTables tables = sampleTables();
    testing_support::TempFolder folder;
    testing_support::RecordingLog log;
    engine::Files files{folder.path()};
    std::optional<engine::KeyValueStore> store;
    std::optional<DataUser> user;
};

} // namespace orbilune
