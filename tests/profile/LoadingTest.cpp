/*
 * Checks what DataUser makes of data5.dat and store.json when it starts, whether they are absent,
 * sound, written by hand or damaged. A test puts the files in the fixture's folder, calls start(),
 * and compares the record, the warnings and the files left on disk. start() clears the warnings,
 * so a check after it speaks for that run alone. A further start() reads what the one before left,
 * which shows whether a repair lasts. Many cases alter one spot of fullProfile, whose fields
 * differ from their defaults, so a value lost by mistake shows up in the comparison.
 */
#include "profile/ProfileTest.h"
#include "support/ProfileRecord.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <span>
#include <string_view>

namespace orbilune {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A stretch of a profile's text put in place of another, and what that costs the sound profile.
struct TextDamage {
    // This has to occur in the text, as replace() throws when find() gives npos. The first
    // occurrence is the one replaced.
    std::string found;
    std::string put;
    // Turns the sound record into the one expected after the damage; an empty body means that
    // nothing is lost.
    std::function<void(UserData&)> cost;
};

class Loading : public ProfileTest {
protected:
    /// Each damage, put alone into `text`, costs just what it says: the profile loads with a
    /// warning, the file is kept aside as it was found, and what is then written loads sound.
    void expectEachCostsItsOwn(std::string_view text, std::span<const TextDamage> cases)
    {
        folder.write("data5.dat", std::string(text));
        // A copy, so the later starts do not change it. It also puts the undamaged text through
        // the same loading as the damaged ones.
        const UserData sound = recordOf(start());
        // `kept` counts the cases because files set aside stay in the folder: the first damaged
        // file becomes data5.dat.kept-1, the second data5.dat.kept-2.
        for (int kept = 0; const auto& [found, put, cost] : cases) {
            SCOPED_TRACE(put);
            std::string damaged(text);
            damaged.replace(damaged.find(found), found.size(), put);
            folder.write("data5.dat", damaged);
            // Balances in the store win over those in the profile, so a store left by the previous
            // start would hide what the damage did to them.
            remove("store.json");

            UserData expected = sound;
            cost(expected);
            EXPECT_EQ(recordOf(start()), expected);
            EXPECT_THAT(log.warnings, Not(IsEmpty()));
            // Writes the repaired record over the profile, so that the last start() reads the
            // written form and must have nothing to warn of.
            user->writePlayerData2File();
            EXPECT_EQ(contents("data5.dat.kept-" + std::to_string(++kept)), damaged);
            EXPECT_EQ(recordOf(start()), expected);
            EXPECT_THAT(log.warnings, IsEmpty());
        }
    }
};

/// Every field, and none at its default.
constexpr std::string_view fullProfile = R"({
  "boomNum": 3, "protectNum": 4, "depotCapacity": 70, "diamond": 900, "energy": 61,
  "isFirstPass": true,
  "levels": [{"star": 3, "time": 1, "total": 5, "state": 2}, {"star": 0, "time": 0}],
  "daily": {"year": 2026, "month": 1, "day": 31},
  "energyUpdate": {"year": 2025, "month": 12, "day": 30, "hour": 22, "min": 58, "sec": 59},
  "task": {"task1": 52, "task2": 103, "task3": 204,
           "task41": 2000, "task42": 2, "task43": 3, "task44": 4, "task45": 5,
           "task51": {"num": 6, "isFinish1": true, "isFinish3": false},
           "task52": {"num": 7, "isFinish1": false, "isFinish3": true},
           "task53": {"num": 8, "isFinish1": true, "isFinish3": true}},
  "prop": {
    "body": {"uuid": "b", "id": 2, "level": 10, "experience": 25.5, "attack": 286.11, "tag": 1},
    "armor": {"uuid": "a", "id": 29, "level": 2, "experience": 1, "attack": 1700, "tag": 1},
    "wingman": {"uuid": "m", "id": 20, "level": 3, "experience": 2, "attack": 250, "tag": 1},
    "weapon": {"uuid": "w", "id": 11, "level": 4, "experience": 3, "attack": 260, "tag": 1}},
  "depot": {
    "equipment": {"e": {"uuid": "e", "id": 7, "level": 40, "experience": 0, "attack": 7.5, "tag": 0,
                        "isFlush": false, "note": {"from": ["gift", null]}}},
    "resource": {"r": {"uuid": "r", "id": 24, "shine": 3}},
    "material": {"s": {"uuid": "s", "id": 15}}},
  "illustrations": [2,1,0,0,0,0,1,0,0, 2,1,0,0,0,0,0,0,0, 1,1,0,0,0,0,0,0,0, 1,2,0,0,0,0,0,0,1]
})";

TEST_F(Loading, TheFirstRunGivesTheStartingGiftsOnce)
{
    const UserData first = recordOf(start());
    EXPECT_EQ(user->getDiamond(), 2000);
    EXPECT_EQ(user->getBoomNum(), 2);
    EXPECT_EQ(user->getProtectNum(), 2);
    EXPECT_THAT(idsOf(user->getDepotResource()), ElementsAre(24));
    EXPECT_EQ(user->getIllustration(28), CollectionState::rewardOpen);
    // The list has 36 entries in fullProfile; 32 never owned leaves four that the first run has
    // opened, 28 among them.
    EXPECT_EQ(std::ranges::count(first.illustrations, CollectionState::neverOwned), 32);
    EXPECT_NE(first.prop.body.uuid, first.prop.armor.uuid);
    EXPECT_EQ(json::parse(*contents("store.json")),
              json::parse(R"({"FirstIn": false, "energy_num": 100, "diamond_num": 2000})"));
    EXPECT_THAT(log.warnings, IsEmpty());

    // An equal record means that the gifts were not added again and that the generated uuids were
    // saved and read back.
    EXPECT_EQ(recordOf(start()), first);
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(Loading, AHandWrittenFileLoadsWithoutAStoreAndIsWrittenBackWhole)
{
    folder.write("data5.dat", fullProfile);
    const UserData loaded = recordOf(start());
    EXPECT_THAT(log.warnings, IsEmpty());
    // Loading a sound file must leave its text alone, down to the spacing.
    EXPECT_EQ(contents("data5.dat"), fullProfile);
    EXPECT_EQ(loaded.diamond, 900);
    EXPECT_EQ(loaded.energyUpdate, (engine::DateTime{2025, 12, 30, 22, 58, 59}));
    EXPECT_EQ(loaded.prop.body, (EquipmentItem{"b", 2, 10, 25.5, 286.11, EquipmentTag::worn}));

    user->writePlayerData2File();
    // The text differs after a save, by the writer's own layout and the "commit" field that
    // savedFields() takes out.
    EXPECT_NE(contents("data5.dat"), fullProfile);
    // This compares the whole tree, so the "note" inside piece e, with its null, has to survive
    // the round trip as well.
    EXPECT_EQ(savedFields(), json::parse(fullProfile));
    EXPECT_EQ(recordOf(start()), loaded);
}

TEST_F(Loading, StoredBalancesWinOverTheFileWithinTheirBounds)
{
    folder.write("data5.dat", fullProfile);
    folder.write("store.json", R"({"diamond_num": 500, "energy_num": 250})");
    // 500 is within bounds and beats the profile's 900. The stored energy of 250 is over the limit
    // of 100, so the profile's 61 stands.
    EXPECT_EQ(start().getDiamond(), 500);
    EXPECT_EQ(user->getEnergy(), 61);
    EXPECT_EQ(log.warnings.size(), 2u) << "the repair, and keeping the store aside";
}

TEST_F(Loading, MissingFieldsEmptyCollectionsAndTheIdZeroAreNoDamage)
{
    // An empty object where a list belongs, and an empty list where an object belongs, both count
    // as empty collections.
    constexpr std::string_view text = R"({"boomNum": 9, "levels": {}, "illustrations": {},
        "task": {"task1": 4}, "depot": {"equipment": [], "resource": {"x": {"id": 0}}}})";
    folder.write("data5.dat", text);
    UserData loaded = recordOf(start());
    // The worn pieces get generated uuids. The exchange checks that there is one and blanks it, so
    // that the rest can be compared with a default record.
    for (const Slot slot : allSlots)
        EXPECT_NE(std::exchange(loaded.prop[slot].uuid, ""), "");

    // The resource x with id 0 is absent from the expected record, and its loss raises no warning.
    EXPECT_EQ(loaded, (UserData{.boomNum = 9, .task = {.task1 = 4}}));
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_EQ(contents("data5.dat"), text);
}

TEST_F(Loading, ABadValueIsRepairedAloneAndTheFileIsKeptAsFound)
{
    // Null in the `repaired` column marks a field that must be missing from the saved file, not
    // one saved as null.
    const json dropped = nullptr;
    // Each row puts `found` at one JSON pointer in fullProfile and gives what the saved file must
    // hold there afterwards. Some limits come from sampleTables(): the body is at level 10, where
    // the table gives 2*10*10 + 10*10 + 60 = 360, so an experience of 1e9 comes down to 360.
    const struct {
        std::string path;
        json found;
        json repaired;
    } cases[] = {
        {"/boomNum", "many", 0},
        {"/protectNum", 1e30, maxCount},
        {"/depotCapacity", 60.5, 60},
        {"/diamond", -1, 0},
        {"/energy", 101, 100},
        {"/energy", -999'999'999, minEnergy},
        {"/isFirstPass", 1, false},
        {"/levels", {{"1", 2}}, json::array()},
        {"/levels", std::vector<json>(60, {{"star", 1}, {"time", 0}}),
         std::vector<json>(51, {{"star", 1}, {"time", 0}})},
        {"/levels/0", 7, {{"star", 0}, {"time", 0}}},
        {"/levels/0/star", 4, 3},
        {"/levels/0/total", "5", dropped},
        {"/energyUpdate/year", 1e12, std::numeric_limits<int>::max()},
        {"/daily/year", -1, 0},
        {"/task/task1", 53, 52},
        {"/task/task2", 5, 101},
        {"/task/task3", 999, 211},
        {"/task/task51/num", nullptr, 0},
        {"/prop/body/level", 41, 40},
        {"/prop/body/experience", 1e9, 360},
        {"/prop/body/tag", 0, 1},
        {"/depot/equipment/e/level", 0, 1},
        {"/depot/equipment/e/uuid", "other", "e"},
        {"/depot/equipment/e", {{"id", 37}}, dropped},
        {"/depot/equipment/e", {{"id", 2.5}}, dropped},
        {"/depot/resource/r", {{"id", 15}}, dropped},
        {"/depot/material/s", "text", dropped},
        {"/illustrations/3", 3, 2},
    };

    for (const auto& [path, found, repaired] : cases) {
        SCOPED_TRACE(path);
        const json::json_pointer place(path);
        json profile = json::parse(fullProfile);
        profile[place] = found;
        const std::string text = profile.dump();
        // With the store gone the balances come from the profile. With the old kept file gone,
        // this case's copy gets the number 1 again.
        remove("store.json");
        remove("data5.dat.kept-1");
        folder.write("data5.dat", text);

        start();
        EXPECT_EQ(log.warnings.size(), 2u);
        EXPECT_EQ(contents("data5.dat.kept-1"), text);
        // From here `profile` is the expected result: the same tree with this one place changed,
        // so a repair that touches a neighbouring field fails the comparison.
        profile[place] = repaired;
        // Erasing goes through the parent: for /levels/0/total it removes the key "total" from
        // /levels/0.
        if (repaired == dropped)
            profile[place.parent_pointer()].erase(place.back());
        // The test asks for no save, so start() itself must have written the repaired profile.
        EXPECT_EQ(savedFields(), profile);
    }
}

TEST_F(Loading, WornPiecesFitTheirSlotsAndHaveUuidsOfTheirOwn)
{
    json profile = json::parse(fullProfile);
    // 29 is the id of the armor in fullProfile and does not fit the body slot, so a body of id 1
    // at level 1 is expected in its place.
    profile["prop"]["body"]["id"] = 29;
    // "e" already belongs to a piece in the depot, and "m" to the worn wingman.
    profile["prop"]["armor"]["uuid"] = "e";
    profile["prop"]["weapon"]["uuid"] = "m";
    folder.write("data5.dat", profile.dump());

    const WornItems worn = recordOf(start()).prop;
    EXPECT_EQ(worn.body.id, 1);
    EXPECT_EQ(worn.body.level, 1);
    EXPECT_EQ(worn.armor.id, 29);
    // A set drops duplicates. Six members, with "" and "e" put in beforehand, prove that the four
    // worn uuids are not empty, differ from one another and are not the depot's "e".
    const std::set<std::string> uuids{
        "", "e", worn.body.uuid, worn.armor.uuid, worn.wingman.uuid, worn.weapon.uuid};
    EXPECT_EQ(uuids.size(), 6u);
}

TEST_F(Loading, EndlessNestingCostsOnlyTheValueThatHoldsIt)
{
    // At this depth, code that calls itself once per level could run out of stack, in parsing or
    // in freeing the result.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    folder.write("data5.dat", R"({"boomNum": 9, "levels": )" + deep +
                                  R"(, "depot": {"material": {"s": {"id": 3, "x": )" + deep +
                                  "}}}}");
    // The value of `levels` is too deep to keep, yet boomNum before it must load. The same nesting
    // inside material s must cost its field x and leave the id 3.
    EXPECT_EQ(start().getBoomNum(), 9);
    EXPECT_EQ(*start().getDepotMaterial().at(0), (DepotItem{"s", 3}));
    // start() clears the log, so this speaks for the second start alone.
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(Loading, ADamagedStoredBalanceGivesWayToTheProfilesSoundCopy)
{
    // 900 and 61 are the profile's copies, so they appear where the stored value is bad or absent.
    // The two balances are judged apart: a diamond_num of -1 falls back to 900 while the stored
    // energy of 40 is used. 2147483648 is one more than a 32-bit int holds, and a key given twice
    // counts as damage too.
    const struct {
        std::string store;
        int diamonds;
        int energy;
    } cases[] = {
        {R"({"diamond_num": -1, "energy_num": 40})", 900, 40},
        {R"({"diamond_num": 0.5, "energy_num": 40})", 900, 40},
        {R"({"diamond_num": 1e308})", 900, 61},
        {R"({"diamond_num": 18446744073709551615})", 900, 61},
        {R"({"diamond_num": 2147483648})", 900, 61},
        {R"({"diamond_num": 500, "diamond_num": 0})", 900, 61},
        {R"({"energy_num": -999999999, "diamond_num": 500})", 500, 61},
        {R"({"energy_num": 1e999, "diamond_num": 500})", 500, 61},
    };
    for (const auto& [text, diamonds, energy] : cases) {
        SCOPED_TRACE(text);
        // The kept file of the previous case would otherwise hold the number 1.
        remove("store.json.kept-1");
        folder.write("data5.dat", fullProfile);
        folder.write("store.json", text);
        EXPECT_EQ(start().getDiamond(), diamonds);
        EXPECT_EQ(user->getEnergy(), energy);
        EXPECT_THAT(log.warnings, Not(IsEmpty()));

        // Adding 0 keeps the balance but goes through the call that saves balances. By then the
        // damaged text must lie aside unchanged, and the next start must find a sound store.
        user->increaseDiamond(0);
        EXPECT_EQ(contents("store.json.kept-1"), text);
        EXPECT_EQ(start().getDiamond(), diamonds);
        EXPECT_THAT(log.warnings, IsEmpty());
    }
}

TEST_F(Loading, OneBadTokenCostsItsValueAlone)
{
    using namespace std::string_literals;
    // The UTF-8 form of U+FFFD, the character that stands in for bytes that cannot be read.
    const std::string garbled = "\xef\xbf\xbd";

    // An overflowing number, NaN or a number with a leading zero becomes 0, and the fields around
    // it stay. The bad byte in the uuid of resource r costs nothing, since its key "r" is intact.
    // The last row needs the s suffix: without it the string would end at the first zero byte and
    // the text after the profile's end would not be tested.
    const TextDamage cases[] = {
        {R"("boomNum": 3)", R"("boomNum": 1e999)", [](UserData& data) { data.boomNum = 0; }},
        {R"("star": 3)", R"("star": -1e400)", [](UserData& data) { data.levels[0].star = 0; }},
        {R"("attack": 7.5)", R"("attack": NaN)",
         [](UserData& data) { data.depot.equipment["e"].attack = 0; }},
        {R"("min": 58)", R"("min": 058)", [](UserData& data) { data.energyUpdate.min = 0; }},
        {R"({"uuid": "r")", "{\"uuid\": \"r\xff\"", [](UserData&) {}},
        {R"({"uuid": "b")", R"({"uuid": "b\ud800")",
         [&](UserData& data) { data.prop.body.uuid = "b" + garbled; }},
        {R"("s": {"uuid": "s")", "\"s\xc0\xaf\": {\"uuid\": \"s\"",
         [&](UserData& data) {
             // Here the key itself is damaged, so the entry moves to a new key and the map is
             // refilled. The two bad bytes become two replacement characters, not one.
             data.depot.material.clear();
             data.depot.material["s" + garbled + garbled] = {"s" + garbled + garbled, 15};
         }},
        {"\n}", "\n}\n\0\0\0{\"boomNum\": 0}"s, [](UserData&) {}},
    };
    expectEachCostsItsOwn(fullProfile, cases);
}

TEST_F(Loading, AKeyGivenTwiceKeepsTheCopyThatHoldsMore)
{
    // Three levels against the two in fullProfile, so here the added copy is the one to keep.
    const std::string more =
        R"([{"star": 1, "time": 0}, {"star": 1, "time": 0}, {"star": 1, "time": 0}])";

    // Place in the file does not decide. An empty list or object loses to the filled copy, and of
    // numbers the largest stays: task1 given as 1, 52 and 2 loads as 52.
    const TextDamage cases[] = {
        {R"("isFirstPass")", R"("levels": [], "isFirstPass")", [](UserData&) {}},
        {R"("illustrations")", R"("levels": {}, "depot": [], "illustrations")", [](UserData&) {}},
        {R"("boomNum": 3)", R"("boomNum": 3, "boomNum": 0)", [](UserData&) {}},
        {R"("task1": 52)", R"("task1": 1, "task1": 52, "task1": 2)", [](UserData&) {}},
        {R"("isFirstPass")", R"("levels": )" + more + R"(, "isFirstPass")",
         [](UserData& data) { data.levels.assign(3, {.star = 1}); }},
    };
    expectEachCostsItsOwn(fullProfile, cases);
}

TEST_F(Loading, ASoundLoadWritesNothing)
{
    start().insertLevel(1);
    user->increaseDiamond(5);
    // The run has to end before its files are edited. The user goes first because it was built on
    // *store.
    user.reset();
    store.reset();
    json stored = json::parse(contents("store.json").value());
    // These balances differ from the profile's copies, which is no damage: the store wins and
    // neither file is rewritten.
    stored.update({{"diamond_num", 1234}, {"energy_num", 40}});
    folder.write("store.json", stored.dump());
    const auto profileBefore = contents("data5.dat");
    const auto storeBefore = contents("store.json");

    // The run is built by hand because the store must be changed before the user is made, and
    // start() leaves no room for that. The log is not cleared here either, so the last check
    // covers the first run too.
    store.emplace(folder.path() / "store.json", log);
    store->setBool("isOnceGame", true); // Unwritten, as by a screen that means to flush later.
    user.emplace(tables, files, *store, log, engine::Platform::android, 7);
    EXPECT_EQ(user->getDiamond(), 1234);
    EXPECT_EQ(contents("data5.dat"), profileBefore);
    EXPECT_EQ(contents("store.json"), storeBefore);
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(Loading, WhatIsSavedAtAnyTimeOfTheClockReadsBackSound)
{
    using engine::DateTime;
    start();
    // The edges of what can be stored: a year of five digits, the year 0, the largest int, and a
    // second of 60.
    for (const DateTime& time : {DateTime{10000, 1, 1, 0, 0, 0}, DateTime{0, 1, 1, 0, 0, 0},
                                 DateTime{std::numeric_limits<int>::max(), 12, 31, 23, 59, 60}}) {
        SCOPED_TRACE(time.year);
        // Both setters save the profile file, so the start() below reads these values from disk
        // and not from memory.
        user->setDaily({time.year, time.month, time.day});
        user->setEnergyUpdate(time);
        EXPECT_EQ(start().getEnergyUpdate(), time);
        EXPECT_EQ(user->getDaily(), (Date{time.year, time.month, time.day}));
        EXPECT_THAT(log.warnings, IsEmpty());
    }
}

} // namespace
} // namespace orbilune
