/*
 * Checks that loadDataTables refuses faulty tables with a message that leads to the fault, and
 * that it reads sound ones into the right fields. Faults are made by adding a line of Lua to a
 * committed module and loading the whole set again with that module in an override folder. This
 * way each case differs from the real data in one place only, and links between modules are
 * checked too. The last test covers the id helpers and loads nothing.
 */
#include "data/Shipped.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace orbilune;
using namespace testing;
using namespace testing_support;

namespace {

/// Loads the tables with a line of Lua added to the end of one module.
DataTables loadChanged(const std::string& module, const std::string& change)
{
    const std::string name = "res/tables/" + module + ".lua";
    std::string text = committedFiles().read(name).value();
    // The last "return " is the module's own; earlier ones belong to its getters. Standing just
    // before it, the change can reach the module's locals, such as enemy or weaponSet, and also
    // its getters.
    text.insert(text.rfind("return "), change + '\n');

    // The folder has to live until the tables are loaded. It is the first search path, so its copy
    // hides the committed module of the same name, and the other modules still come from the
    // source folder.
    const TempFolder overrides;
    overrides.write(name, text);
    return loadDataTables(committedFiles(overrides.path()), designSize);
}

TEST(Loading, RefusesAFaultAndNamesItsFileRowAndField)
{
    // The message is what follows the file name, and may be cut short, as only the beginning is
    // compared.
    struct Fault {
        std::string module, change, message;
    };
    // The ids are rows of the committed tables, so a change to the design can call for other ids
    // here. A fault may show up away from the change: removing lottery[5] is noticed at
    // lottery2[4], which refers to that quality. Removing getTask3 makes task3 missing, since a
    // module's locals are found through the functions it returns. A spawn time of 79.8 is refused
    // here although the level generator can write one.
    const Fault faults[] = {
        {"dataEnemy", "enemy[10205].hp = nil", "enemy[10205].hp is missing"},
        {"dataEnemy", "enemy[10205].scale = '1'", "enemy[10205].scale is a string, not a number"},
        {"dataEnemy", "enemy[10205].rate = 0 / 0", "enemy[10205].rate is not a finite number"},
        {"dataEnemy", "enemy[10205].regionID = 19", "enemy[10205].regionID is 19, which is no row"},
        {"dataEnemy", "enemy[10205].weapon[2].id = 5",
         "enemy[10205].weapon[2].id is 5, which is no row"},
        {"dataEnemy", "enemy[10205].weapon[1] = nil",
         "enemy[10205].weapon[2] stands where entry 1 should"},
        {"dataEnemy", "enemy[49104].initTime = nil", "enemy[49104].initTime is missing"},
        {"dataEnemy", "weaponSet[206005][2].bulletQueue.interval = 0",
         "weaponSet[206005][2].bulletQueue.interval is not above 0"},
        {"dataBoss", "rewardData[500002][3] = nil", "rewardData[500002] does not have exactly 3"},
        {"dataLevel", "level[1][1][1].time = 79.8",
         "level[1][1][1].time is 79.8, not a whole number"},
        {"dataLevel", "level[1][1][1].time = -1", "level[1][1][1].time is -1, which is below 0"},
        {"dataLevel", "level[1][1][1].time = 1e12",
         "level[1][1][1].time is 1000000000000, which is above"},
        {"dataLevel", "level[1][1][1].positionID = 25",
         "level[1][1][1].positionID is 25, which is no row"},
        {"dataLevel", "level[1][6] = nil", "level[1] does not open its last wave with a boss"},
        {"dataLevel", "levelInfo[2].bossTexture = 'x'", "levelInfo[2].bossTexture is present, but"},
        {"dataLevel", "levelInfo[1].prop[1].propID = 67",
         "levelInfo[1].prop[1].propID is 67, which is no item"},
        {"dataLevel", "levelLeave[1009] = nil", "levelLeave[1009] is missing"},
        {"dataLevel", "leaveChild[10].min = 0", "leaveChild[10].min is 0, which is below 1"},
        {"dataLevel", "rWave[1].wave2[2].enemy2 = 3",
         "rWave[1].wave2[2].enemy2 is 3, which is no row"},
        {"dataLevel", "rWave[1].wave2b = rWave[1].wave2",
         "rWave[1].wave2b is not named after a wave"},
        {"dataPlayer", "body[1][5] = nil", "body[1] does not have exactly 5"},
        {"dataPlayer", "body[1][1].bulletQuantity = 0", "body[1][1].bulletQuantity is not above 0"},
        {"dataPlayer", "skill[1].skillName = 'Blunt'",
         "skill[1].skillName is not the name of a skill"},
        {"dataProp", "playerEquip[4].skillId = 28",
         "playerEquip[4].skillId is 28, which is no row"},
        {"dataProp", "lottery[5] = nil", "lottery2[4].quality is 5, which is no row"},
        {"dataProp", "shop[3] = nil", "shop[3] is missing"},
        {"dataTask", "task5[601].energy = nil", "task5[601].energy is missing"},
        {"dataTask", "dataTask.getTask3 = nil", "task3 is missing"},
    };
    for (const Fault& fault : faults) {
        EXPECT_THAT(failureOf([&] { loadChanged(fault.module, fault.change); }),
                    StartsWith(fmt::format("res/tables/{}.lua: {}", fault.module, fault.message)));
    }
}

TEST(Loading, RefusesABossWithoutItsSecondPhaseOrItsStars)
{
    // The reward table alone looks sound; the gap is found from the level whose sixth wave opens
    // with this boss.
    EXPECT_THAT(failureOf([] { loadChanged("dataBoss", "rewardData[500002] = nil"); }),
                HasSubstr("level[1][6][1].enemyID is 500002, but 500002 is no row of rewardData"));
    // The loop removes the five rows 110002, 210002, 310002, 410002 and 510002, while the bosses
    // that turn into them stay.
    EXPECT_THAT(failureOf([] {
                    loadChanged("dataEnemy",
                                "for id = 110002, 510002, 100000 do enemy[id] = nil end");
                }),
                HasSubstr("whose second phase is no row of enemy"));
}

TEST(Loading, RefusesAMissingModuleAndOneThatReachesOut)
{
    // With no search path nothing can be read, so the message names the module that is read first.
    EXPECT_EQ(failureOf([] { loadDataTables(Files({}), designSize); }),
              "res/tables/dataEnemy.lua cannot be read");
    EXPECT_THAT(failureOf([] { loadChanged("dataTask", "os.execute('true')"); }),
                AllOf(StartsWith("res/tables/dataTask.lua:"), HasSubstr("global 'os'")));
}

TEST(Loading, ReadsBeamsAndTheRarerFieldsOfGuns)
{
    // The fields are set on rows that exist already, so the rest of each row still passes the
    // checks.
    const DataEnemy enemies = loadChanged("dataEnemy", R"(
        enemy[10205].laser = {{texture = "ray", quantity = 4, scaleX = 2, attack = 300, x = 5, y = 6,
                               firstShootTime = 60, shootFrequence = 180, delay = 90}}
        local gun = weaponSet[91110][1]
        gun.bulletType.bulletTrace = {rateX = 2, rateY = 3}
        gun.bulletQueue = {shape = 4, distance = 1, quantity = 8, radius = 20, rotation = 15, isDisperse = 0}
    )")
                                  .dataEnemy;

    // FieldsAre goes by the order in which the members are declared, not by name, so moving a
    // member of the beam type breaks this line.
    EXPECT_THAT(enemies.getEnemy(10205)->laser,
                ElementsAre(FieldsAre("ray", 4, 2, 300, 5, 6, 60, 180, 90)));
    // Entry 1 of the Lua list is element 0 here.
    const Emitter gun = enemies.getWeaponSet(91110)->emitters.at(0);
    EXPECT_THAT(gun.bulletType.bulletTrace, Optional(FieldsAre(2, 3)));
    // A ring's isDisperse counts by being there, whatever its value.
    EXPECT_THAT(gun.bulletQueue, FieldsAre(VolleyShape::ring, 1, 8, 0, 20, 0, 15, true));
}

TEST(Loading, RegionsAndSpawnPointsFollowTheVisibleSize)
{
    // The height is 1280 where the other tests load with 960. Position 9 lies at y = 1280, so it
    // moves with the height that is passed in.
    const DataEnemy tall = loadDataTables(committedFiles(), {640, 1280}).dataEnemy;
    EXPECT_THAT(tall.getPosition(1), Optional(FieldsAre(-200, 380)));
    EXPECT_THAT(tall.getPosition(9), Optional(FieldsAre(40, 1280)));
    EXPECT_THAT(tall.getRegion(21), Optional(FieldsAre(0, 1280, 160, 1152)));
}

TEST(ItemIds, TellFamiliesKindsAndBossForms)
{
    // Each family has nine ids, starting at 1, 10, 19 and 28. Adding 8 to the first gives the last
    // of the family, for instance 10 + 8 = 18, which still has to be a weapon and has index 9, as
    // the index counts from 1.
    for (const auto& [slot, first] :
         {std::pair{Slot::body, 1}, {Slot::weapon, 10}, {Slot::wingman, 19}, {Slot::armor, 28}}) {
        EXPECT_EQ(equipmentIdOf(slot, 1), first);
        EXPECT_EQ(slotOf(first + 8), slot);
        EXPECT_EQ(familyIndex(first + 8), 9);
    }

    using enum ItemKind;
    // The codes lie on both sides of the borders between kinds: 15 and 16, 30 and 31, 66 and 67.
    // Code 67 is no item, which is why the loader refuses it as a prop above.
    for (const auto& [code, kind] : {std::pair{0, none},
                                     {15, material},
                                     {16, resource},
                                     {30, resource},
                                     {31, equipment},
                                     {66, equipment},
                                     {67, none},
                                     {100, bomb},
                                     {101, shield}})
        EXPECT_EQ(itemKind(code), kind) << code;

    EXPECT_TRUE(hasTwoPhases(110001));
    EXPECT_FALSE(hasTwoPhases(500902));
    EXPECT_TRUE(opensInSecondLook(500002));
    EXPECT_FALSE(opensInSecondLook(100001));
}

} // namespace
