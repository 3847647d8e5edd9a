/*
 * Checks the generators that turn the design tables in data1 and data2.lua into Lua modules. The
 * fixture gives each test a temporary folder, and most checks append a line of Lua to a small
 * design there. Text and messages are checked in process through moduleText, while exit status,
 * printed output and the files left behind are checked by running the makeData programs in that
 * folder. A change is written to data2.lua before a generator reads it, so every call of design()
 * starts again from the small design.
 */
#include "tables/generator/Generator.h"

#include "data/Shipped.h"
#include "support/Program.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace engine;
using namespace orbilune;
using namespace orbilune::tables;
using namespace testing;
using namespace testing_support;

namespace {

/// About the least that the generators accept; each case changes it with a line of its own.
constexpr const char* smallDesign = R"(
local function gunTables(group)
    group.weapon = {{bulletTypeID = 1, bulletQueueID = 1, shootFirstTime = 0, shootFrequence = 0.2,
                     isLock = 0, isDisperse = 1, isEfficacy = 0, isSeek = 1}}
    group.bulletType = {{texture = "shot", attack = 50, rate = 13, hp = -1, scaleX = 1, scaleY = 2}}
    group.bulletQueue = {{shape = 2, distance = 0, quantity = 1, interval = 0, rotation = 9}}
    return group
end
enemy = gunTables {
    enemy = {[7] = {texture = "bat", traceID = 1, hp = 15, factor = 0.5, rate = 4}},
    texture = {bat = {texture = "x1"}},
    trace = {{shape = 5, angle = 141, note = "not read"}},
    laser = {{texture = "ray", firstShootTime = 2.05, shootFrequence = 0.51, delay = 1}},
    weaponSet = {[9] = {id1 = 1, id2 = 1}},
}
player = gunTables {
    body = {{weaponSetID1 = 1, weaponSetID2 = 1, weaponSetID3 = 1, weaponSetID4 = 1, weaponSetID5 = 1}},
    wingman = {}, weapons = {}, skill = {},
    weaponSet = {{weapon1ID = 1, weapon1X = 3, weapon1Y = 4}},
    laser = {{texture = "l1", quantity = 4}},
}
level = {
    level = {{sceneID = 2, wave1ID = 5, wave1HpFactor = 0.5}},
    wave = {[5] = {enemy1ID = 7, enemy1Quantity = 2, enemy1Time = 0, enemy1PositionID = 9}},
    levelInfo = {}, levelLeave = {}, leaveChild = {}, specialWave = {}, rWave1 = {}, activityLevel = {},
}
prop = {playerEquip = {}, prop = {}, upgrade = {}, equimentUp = {}, reward = {}, shop = {},
        lottery = {}, lottery2 = {}, equimentReward = {}}
task = {task1 = {{level = 1}}, task2 = {}, task3 = {}, task4 = {}, task5 = {}}
)";

// Short names for the rows that the cases change most.
constexpr const char* enemyNames =
    "local foe, set, gun, shot = enemy.enemy[7], enemy.weaponSet[9], "
    "enemy.weapon[1], enemy.bulletType[1] ";
// The locals refer to the row tables themselves, so setting a field through them changes the
// design, while assigning to the local alone would not. The trailing space matters, as a case is
// joined on directly.
constexpr const char* playerNames =
    "local set, gun, shot, volley = player.weaponSet[1], player.weapon[1], "
    "player.bulletType[1], player.bulletQueue[1] ";

// Holds the folder that both the in-process calls and the programs work in. GoogleTest builds a
// new fixture for each test, so files never carry over from one test to the next, but they do
// carry over between the steps within a test.
class Generators : public Test {
protected:
    /// A change to the small design, and a piece of the text or of the message that it leads to.
    using Cases = std::initializer_list<std::pair<std::string, std::string>>;

    // The text of data1 is copied unchanged to the head of the enemy module, so these two lines
    // turn up again in the expected text of FrameTheirTablesWithThePreludeAndTheGetters.
    Generators() { folder.write("data1", "local region = {}\nlocal position = {}"); }

    // The change runs as Lua after the tables have been assigned, so it can alter, add or remove
    // any row. The file is written whole each time, so changes do not add up from case to case.
    void design(const std::string& change) { folder.write("data2.lua", smallDesign + change); }

    std::string generate(const Generator& generator, const std::string& change = "")
    {
        design(change);
        return moduleText(generator, folder.path());
    }

    // Generates once per case and looks for a fragment only. A case with an empty change checks
    // what the unchanged design gives.
    void expectTexts(const Generator& generator, const std::string& names, Cases cases)
    {
        for (const auto& [change, text] : cases)
            EXPECT_THAT(generate(generator, names + change), HasSubstr(text)) << change;
    }

    // The message has to begin with the given text, so a case may leave off its end. If nothing is
    // thrown, failureOf answers "(nothing was thrown)", which matches no case and fails the check.
    void expectStops(const Generator& generator, const std::string& names, Cases cases)
    {
        for (const auto& [change, message] : cases) {
            const std::string changed = names + change;
            EXPECT_THAT(failureOf([&] { generate(generator, changed); }), StartsWith(message));
        }
    }

    /// Runs a shell command in the folder and answers its exit status.
    int run(const std::string& command)
    {
        Program program(command, folder.path());
        const int status = program.finish();
        // Both texts are replaced by the next command, so a test has to check them before it runs
        // another.
        out = program.out();
        err = program.err();
        return status;
    }

    // The arguments are appended as they stand, so the shell splits them into words. The program
    // works in the test's folder and finds its input there.
    int runProgram(const std::string& name, const std::string& arguments = "")
    {
        return run(shellWord(programFolder() / name) + " " + arguments);
    }

    // A file that cannot be read gives "(no file)", which lets a test check absence with a plain
    // comparison.
    std::string contents(const std::string& name)
    {
        return readFile(folder.path() / name).value_or("(no file)");
    }

    TempFolder folder;
    std::string out, err; ///< What the last command has printed.
};

TEST_F(Generators, WriteTheCommittedModulesWhichPlainLuaLoads)
{
    // Overwriting has to be allowed, because the constructor has already put a data1 into the
    // folder.
    std::filesystem::copy(sourceFolder() / "design", folder.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    for (const std::string subject : {"Enemy", "Level", "Player", "Prop", "Task"}) {
        ASSERT_EQ(runProgram("makeData" + subject), 0) << out << err;
        const std::string module = "data" + subject + ".lua";
        // Comparing inside EXPECT_TRUE makes a mismatch print the hint below and not both modules
        // in full.
        EXPECT_TRUE(contents(module) == readFile(sourceFolder() / "res/tables" / module))
            << module << " is not what design/ gives: build the target \"tables\"";
    }

    // Plain Lua has neither display nor clone, so the script defines both before its first
    // require. The modules are found because the command runs in the folder where the loop above
    // has just generated them.
    folder.write("use.lua", R"(
        display, clone = {width = 640, height = 960}, function(row) return row end
        assert(require("dataEnemy").getPosition(17).x == 840)
        assert(require("dataLevel").getRWave(1).wave2[2].enemy2 == 19104)
        assert(require("dataPlayer").getWeapons(1)[5].bulletQuantity == 4)
        assert(require("dataProp").getLottery2()[4].quality == 5)
        assert(require("dataTask").getTask5(604) == nil))");
    EXPECT_EQ(run("lua5.4 use.lua"), 0) << err;
}

TEST_F(Generators, FrameTheirTablesWithThePreludeAndTheGetters)
{
    // With both tables emptied, only the frame is left: the prelude, one local per table, the
    // getters and the closing return. Getters hand out clones, so a caller cannot change the
    // module's own rows.
    EXPECT_EQ(generate(enemyGenerator(), "enemy.enemy = {} enemy.weaponSet = {}"),
              "local region = {}\nlocal position = {}\n"
              "local enemy = {\n}\n\n"
              "local weaponSet = {\n}\n\n"
              "local dataEnemy = {}\n\n"
              "function dataEnemy.getEnemy(id)\n\treturn clone(enemy[id])\nend\n\n"
              "function dataEnemy.getWeaponSet(id)\n\treturn clone(weaponSet[id])\nend\n\n"
              "function dataEnemy.getRegion(id)\n\treturn clone(region[id])\nend\n\n"
              "function dataEnemy.getPosition(id)\n\treturn clone(position[id])\nend\n\n"
              "return dataEnemy");
    // The prop module has a single line break after its local, where the enemy module has a blank
    // line. The lottery getter takes no id and hands out the whole table.
    EXPECT_THAT(
        generate(propGenerator()),
        AllOf(HasSubstr("}\n\nlocal dataProp = {}\nfunction dataProp.getPlayerEquip(id)\n"),
              HasSubstr("function dataProp.getLottery()\n\treturn clone(lottery)\nend\n\n")));
}

TEST_F(Generators, ARunThatStopsFailsAndLeavesTheEarlierModule)
{
    struct Stop {
        std::string subject, change, out, err;
    };
    // The first three faults are reported on standard output, the rest on standard error. For the
    // enemy, id1 = 1 and id2 = 3 name the range 1 to 3, and weapon 2 is the first one absent, so
    // the message says 2 and not 3.
    const Stop stops[] = {
        {"Enemy", "enemy.weaponSet[9].id2 = 3", "Oh shit! Cann't found the weapon id is 2\n", ""},
        {"Level", "level.level[1].wave2ID = 66", "Oh shit! Cann't find 66'wave!\n", ""},
        {"Player", "player.weaponSet[1].weapon1ID = 8", "Oh shit! Cann't found weapon id is 8\n",
         ""},
        {"Prop", "prop.shop = nil", "", "prop.shop is missing"},
        {"Task", "task.task5[601] = {num = 1 / 0}", "", "task.task5[601].num is not a finite"},
        {"Task", "error 'slip'", "", "slip"},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.change);
        const std::string module = "data" + stop.subject + ".lua";
        // The earlier module stands in for a previous good run. It has to survive, so a generator
        // may not touch its output until the whole text is ready.
        folder.write(module, "earlier");
        design(stop.change);

        EXPECT_EQ(runProgram("makeData" + stop.subject), EXIT_FAILURE);
        // Standard output is compared whole, so the spelling and the line break of these messages
        // are part of what is checked. For the last three cases it has to be empty.
        EXPECT_EQ(out, stop.out);
        EXPECT_THAT(err, HasSubstr(stop.err));
        EXPECT_EQ(contents(module), "earlier");
    }
}

TEST_F(Generators, FailOnAnArgumentAMissingInputOrAnOutputThatCannotBeWritten)
{
    design("");
    EXPECT_EQ(runProgram("makeDataTask", "elsewhere"), EXIT_FAILURE);
    EXPECT_EQ(contents("dataTask.lua"), "(no file)");

    // The order matters from here on: data1 stays away for the rest of the test. The task
    // generator below still gets as far as writing, so it does not need that file.
    std::filesystem::remove(folder.path() / "data1");
    EXPECT_EQ(runProgram("makeDataEnemy"), EXIT_FAILURE);
    EXPECT_THAT(err, HasSubstr("cannot read data1"));

    // A file inside it makes dataTask.lua a directory, which cannot be replaced by a module. The
    // .new file must not be left behind either.
    folder.write("dataTask.lua/in-the-way", "");
    EXPECT_EQ(runProgram("makeDataTask"), EXIT_FAILURE);
    EXPECT_THAT(err, HasSubstr("cannot write dataTask.lua"));
    EXPECT_EQ(contents("dataTask.lua.new"), "(no file)");
}

TEST_F(Generators, BuildEnemyRows)
{
    // Times are multiplied by 60. The same 2.05 gives 122 as initTime but 123 as a laser's
    // firstShootTime: the product lies just under 123 in floating point, and the first is cut down
    // while the second is rounded, as 0.51 * 60 = 30.6 becoming 31 also shows. Attack is hp times
    // factor, 15 * 0.5 = 7.5, and initRate falls back to rate. The third weapon set is left out
    // because there is no second.
    expectTexts(
        enemyGenerator(), enemyNames,
        {
            {"", "\t[7] = {attack = 7.5, hp = 15, initRate = 4, laser = {}, leave = {}, rate = 4, "
                 "texture = {texture = \"x1\", }, trace = {angle = 141, shape = 5, }, weapon = {}, "
                 "}, \n"},
            {"foe.initRate, foe.initTime = 9, 2.05", "initRate = 9, initTime = 122, "},
            {"foe.laser1ID, foe.laser1X, foe.laser1Y = 1, 5, 6",
             "laser = {[1] = {delay = 60, firstShootTime = 123, shootFrequence = 31, texture = "
             "\"ray\", x = 5, y = 6, }, }"},
            {"foe.weaponSet1ID, foe.weaponSet1X, foe.weaponSet3ID = 9, 50, 9",
             "weapon = {[1] = {id = 9, x = 50, }, }, }"},
        });
}

TEST_F(Generators, BuildEnemyWeaponSets)
{
    // An id1 of 2 above an id2 of 1 is an empty range, hence the empty set. Gun and set times are
    // cut down before they are added: 0.595 * 60 = 35.7 becomes 35, twice 35 is 70, while cutting
    // the sum would give 71. A set's shootQuantity is dropped when the gun has none. The
    // acceleration is (13 - 5) / (2 * 60) = 0.0667, and an initRate without an initTime is
    // ignored.
    expectTexts(
        enemyGenerator(), enemyNames,
        {
            {"", "\t[9] = {[1] = {angle = 180, bulletQueue = {distance = 0, interval = 0, quantity "
                 "= 1, rotation = 9, shape = 2, }, "
                 "bulletType = {acc = 0, attack = 50, delay = 0, hp = -1, initRate = 13, isSeek = "
                 "1, rate = 13, scaleX = 1, scaleY = 2, texture = \"shot\", }, "
                 "disperseDelay = 0, isDisperse = 1, isEfficacy = 0, isLock = 0, shootFirstTime = "
                 "0, shootFrequence = 12, shootWait = 0, time = 12, }, }, \n"},
            {"set.id1 = 2", "\t[9] = {}, \n"},
            {"gun.shootFirstTime, set.shootFirstTime = 0.595, 0.595", "shootFirstTime = 70,"},
            {"gun.shootQuantity, set.shootQuantity = 3, 2", "shootQuantity = 5,"},
            {"set.shootQuantity = 2", "shootFrequence = 12, shootWait"},
            {"gun.shootResumeTime, set.shootResumeTime = 1, 0.5", "shootResumeTime = 90,"},
            {"gun.delay = 0.5", "delay = 30,"},
            {"shot.initRate, shot.initTime = 5, 2",
             "acc = 0.066666666666667, attack = 50, delay = 0, hp = -1, initRate = 5,"},
            {"shot.initRate = 5", "acc = 0, attack = 50, delay = 0, hp = -1, initRate = 13,"},
            {"shot.bulletTraceID, enemy.bulletTrace = 1, {{rateX = 2, rateY = 3}}",
             "bulletTrace = {rateX = 2, rateY = 3, }"},
            {"set.bulletQueueID, enemy.bulletQueue[2] = 2, {shape = 4}",
             "bulletQueue = {shape = 4, }"},
        });

    // A set's own bullet is for that set alone.
    EXPECT_THAT(generate(enemyGenerator(), R"(enemy.bulletType[2] = {texture = "other", rate = 1}
                                              enemy.weaponSet[8] = {id1 = 1, id2 = 1, bulletTypeID = 2})"),
                ContainsRegex(R"(\[8\] = .*"other".*\[9\] = .*"shot")"));
}

TEST_F(Generators, StopAtAFaultyEnemyDesign)
{
    // A resume time on the set alone stops the run, unlike a shootQuantity on the set alone. An
    // initTime of 0.01 is 0.6 of a frame, which is cut to 0 and would leave the acceleration
    // nothing to divide by.
    expectStops(
        enemyGenerator(), enemyNames,
        {
            {"foe.factor = nil", "enemy.enemy[7].factor is missing"},
            {"foe.hp = 'lots'", "enemy.enemy[7].hp is a string, not a number"},
            {"foe.texture = 'owl'", "enemy.enemy[7].texture is owl, which is no row of texture"},
            {"foe.traceID = nil", "enemy.enemy[7].traceID is missing"},
            {"foe.laser1ID = 2", "enemy.enemy[7].laser1ID is 2, which is no row of laser"},
            {"set.bulletTypeID = 2", "enemy.weaponSet[9].bulletTypeID is 2,"},
            {"set.shootResumeTime = 1", "enemy.weaponSet[9].shootResumeTime has nothing to add to"},
            {"shot.initRate, shot.initTime = 5, 0.01",
             "enemy.bulletType[1].initTime is less than one frame"},
        });
}

TEST_F(Generators, BuildLevels)
{
    const std::string names = "local wave = level.wave[5] ";
    // Writes one spawn as the generator prints it. The time is passed as text because it may have
    // a fraction.
    const auto spawn = [](int number, const std::string& time) {
        return "[" + std::to_string(number) + "] = {enemyID = 7, positionID = 9, time = " + time +
               ", }, ";
    };
    // The first spawn comes at 60 plus enemy1Time * 60, and the next 12 later. These times are not
    // rounded: 0.33 gives 60 + 19.8 = 79.8. A special wave's own time replaces the 12, so 0.15
    // gives a gap of 9 and spawns at 60 and 69; without it the gap stays 12 and no time is
    // written.
    expectTexts(levelGenerator(), names,
                {
                    {"", "\t[1] = {[1] = {" + spawn(1, "60") + spawn(2, "72") +
                             "hpFactor = 0.5, }, sceneID = 2, }, \n"},
                    {"wave.enemy1Quantity = 0", "\t[1] = {[1] = {hpFactor = 0.5, }, sceneID"},
                    {"wave.enemy1Time = 0.33", spawn(1, "79.8")},
                    {"wave.enemy1Time = 2.05", spawn(1, "183")},
                    {"level.specialWave[3] = {time = 0.15, wave1ID = 5}",
                     "\t[3] = {time = 9, wave = {[1] = {" + spawn(1, "60") + spawn(2, "69") +
                         "}, }, }, \n"},
                    {"level.specialWave[3] = {wave1ID = 5}",
                     "\t[3] = {wave = {[1] = {" + spawn(1, "60") + spawn(2, "72") + "}, }, }, \n"},
                    {"level.levelInfo[3] = {name = 'Three'}",
                     "\t[3] = {name = \"Three\", prop = {}, }, \n"},
                });
    expectStops(levelGenerator(), names,
                {
                    {"wave.enemy1Quantity = nil", "level.wave[5].enemy1Quantity is missing"},
                    {"level.rWave1[1] = {wave2 = 4}",
                     "level.rWave1[1].wave2 is 4, which is no row of rWave2"},
                });
}

TEST_F(Generators, CountTheHitsOfAFireLevel)
{
    // The quantity counts hits in one second. A shot every 0.2 gives 5; three shots and a pause of
    // 0.6 take 2 * 0.2 + 0.6 = 1 second and give 3, but a shootQuantity without a resume time
    // changes nothing. Shape 3 fires 2 * 30 / 10 = 6 bullets a shot, so 30. A laser adds 60, hence
    // 5 + 5 + 60 = 70, and an unknown laser is left out without a stop. Skills end at the first
    // missing id, so row 3 is not written.
    expectTexts(playerGenerator(), playerNames,
                {
                    {"", "{angle = 0, bulletQuantity = 5, bulletQueue = {distance = 0, interval = "
                         "0, quantity = 1, shape = 2, }"},
                    {"", "time = 12, x = 3, y = 4, }, bulletQuantity = 5, }"},
                    {"gun.shootQuantity = 3", "}, bulletQuantity = 5, }"},
                    {"gun.shootQuantity, gun.shootResumeTime = 3, 0.6", "}, bulletQuantity = 3, }"},
                    {"volley.shape, volley.quantity, volley.radius, volley.interval = 3, 2, 30, 10",
                     "}, bulletQuantity = 30, }"},
                    {"set.weapon2ID, set.laserID = 1, 1", "}, bulletQuantity = 70, laser"},
                    {"set.weapon1ID, set.laserID, set.laserX, set.laserY = nil, 1, 5, 6",
                     "[5] = {bulletQuantity = 60, laser = {quantity = 4, texture = \"l1\", x = 5, "
                     "y = 6, }, }"},
                    {"set.laserID = 2", "}, bulletQuantity = 5, }"},
                    {"player.skill = {{skillLevel = 1}, [3] = {skillLevel = 3}}",
                     "local skill = {\n\t[1] = {skillLevel = 1, }, \n}"},
                });
    // Each of the last three would divide by zero: an interval of 0 in shape 3, a shot frequency
    // of 0, and a round of one shot with no pause, which lasts 0 * 0.2 + 0 seconds.
    expectStops(
        playerGenerator(), playerNames,
        {
            {"player.body[1].weaponSetID5 = nil", "player.body[1].weaponSetID5 is missing"},
            {"volley.shape = 6", "player.bulletQueue[1].shape is 6"},
            {"volley.shape, volley.radius = 3, 10", "player.bulletQueue[1].interval is 0"},
            {"gun.shootFrequence = 0", "player.weapon[1].shootFrequence"},
            {"gun.shootQuantity, gun.shootResumeTime = 1, 0", "player.weapon[1].shootFrequence"},
        });
}

TEST_F(Generators, GroupTheLotteryByQualityInOrderThenById)
{
    // Rows with an order come first within their quality, so 30 and 12 stand before 5 and 7, which
    // have none and follow by id. The place in the list replaces quality and order, neither of
    // which is written.
    EXPECT_THAT(generate(propGenerator(), R"(prop.lottery = {
                    [9] = {quality = 5, probability = 1}, [7] = {quality = 3}, [5] = {quality = 3},
                    [12] = {quality = 3, order = 2}, [30] = {quality = 3, order = 1}})"),
                HasSubstr("local lottery = {\n"
                          "\t[3] = {[1] = {id = 30, }, [2] = {id = 12, }, [3] = {id = 5, }, [4] = "
                          "{id = 7, }, }, \n"
                          "\t[5] = {[1] = {id = 9, probability = 1, }, }, \n"
                          "}\n"));
}

} // namespace
