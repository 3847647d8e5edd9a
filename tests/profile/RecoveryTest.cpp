/*
 * Damages, removes or blocks the files that hold a player's state, then checks which copy the next
 * run believes. Three files matter: the profile data5.dat, its backup data5.dat.bak and
 * store.json, whose values the profile also copies into its "commit" record together with a
 * generation number. Most tests save a known state, tamper with the files and call start(), which
 * begins a new run with an empty list of warnings. A second start() then shows whether the
 * recovery was written back, because it must load the same values without a warning.
 */
#include "profile/ProfileJson.h"
#include "profile/ProfileTest.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace orbilune {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing_support::FullDisk;

class Recovery : public ProfileTest {
protected:
    /// Leaves 30 bombs in the file, 20 in its backup and 777 diamonds in the store.
    void play()
    {
        // The setters take differences, so each target is reached by subtracting the present
        // value: from 2 bombs, 20 - 2 adds 18. The diamonds come first, so that the save made at
        // 20 bombs, which later becomes the backup, belongs to a player with 777 of them.
        start().increaseDiamond(777 - user->getDiamond());
        user->increaseBoomNum(20 - user->getBoomNum(), true);
        // Needs a save of its own: the file with 20 bombs becomes the backup only when the one
        // with 30 replaces it. Tests tell the two files apart by these numbers.
        user->increaseBoomNum(10, true);
        user->writePlayerData2File();
    }
};

TEST_F(Recovery, AnUndecodableFileIsKeptAndTheBackupTakesOver)
{
    play();
    const std::string whole = *contents("data5.dat");
    // Nothing, a file cut short, binary bytes, valid JSON that is no object, and nesting deep
    // enough to exhaust a parser that recurses. The explicit length 11 keeps the leading zero
    // byte, which would otherwise end the string at once.
    const std::string cases[] = {
        "",   whole.substr(0, whole.size() / 2), std::string("\0\xff\xfe garbage", 11), "[]",
        "42", std::string(100'000, '['),
    };
    for (const std::string& text : cases) {
        folder.write("data5.dat", text);
        EXPECT_EQ(start().getBoomNum(), 20);
        EXPECT_EQ(user->getDiamond(), 777);
        EXPECT_THAT(log.warnings, Not(IsEmpty()));
        // The first start must have put a good file back in place, so this one finds nothing to
        // complain of.
        EXPECT_EQ(start().getBoomNum(), 20);
        EXPECT_THAT(log.warnings, IsEmpty());
    }
    // Numbers go up with each damaged file, from kept-1 to kept-6, so a later accident never
    // overwrites what an earlier one left.
    for (int number = 1; const std::string& text : cases)
        EXPECT_EQ(contents("data5.dat.kept-" + std::to_string(number++)), text);
}

TEST_F(Recovery, AFileLargerThanAnyRealOneIsDamageAndIsNeverReadWhole)
{
    play();
    const auto store = contents("store.json");
    // Sparse, so they take no room: a reader that believed their size would run out of memory.
    const auto inflate = [this](const std::string& name) {
        std::filesystem::resize_file(folder.path() / name, std::uintmax_t{1} << 42);
    };

    // Now 2^42 bytes, 4 TiB. The file must be turned down by its size and set aside by renaming,
    // which the unchanged size of kept-1 confirms.
    inflate("data5.dat");
    EXPECT_EQ(start().getBoomNum(), 20) << "the backup takes over";
    EXPECT_EQ(user->getDiamond(), 777);
    EXPECT_THAT(log.warnings, Contains(HasSubstr("larger than any profile")));
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "data5.dat.kept-1"), 1ULL << 42);

    end();
    // With the store gone as well, the balance can only come from the copy inside the profile.
    inflate("store.json");
    EXPECT_EQ(start().getBoomNum(), 20);
    EXPECT_EQ(user->getDiamond(), 777) << "from the profile's copy";
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "store.json.kept-1"));
    EXPECT_EQ(start().getDiamond(), 777);
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(Recovery, TheStoreWinsUnlessTheProfileWasSavedAfterIt)
{
    // A profile of the third save, whose copy of the store holds 300 diamonds and a finished step.
    const std::string third = R"({"commit": {"generation": 3, "store": {"diamond_num": 300,
        "profileGeneration": 3, "BombTip": 0}}, "diamond": 300, "boomNum": 7})";
    // The store wins when its generation is at least the profile's, and when the profile has no
    // usable commit record. A sound store with a lower generation or none loses to the copy. A
    // damaged store without a generation keeps what can still be read, 200 diamonds, and the copy
    // fills the gap, BombTip 0. A bombTip of -1 means that the key must be absent, because the
    // check below reads it with that default.
    const struct {
        std::string_view what;
        std::string profile;
        std::optional<std::string> store;
        int diamonds;
        int bombTip;
    } cases[] = {
        {"a profile saved before commits were recorded", R"({"diamond": 300})",
         R"({"diamond_num": 200, "BombTip": 1})", 200, 1},
        {"a store of the same save", third,
         R"({"diamond_num": 200, "BombTip": 1, "profileGeneration": 3})", 200, 1},
        {"a store of a later save", third, R"({"diamond_num": 200, "profileGeneration": 4})", 200,
         -1},
        {"a store of the save before", third,
         R"({"diamond_num": 200, "BombTip": 1, "profileGeneration": 2})", 300, 0},
        {"a store written before commits were recorded", third,
         R"({"diamond_num": 200, "BombTip": 1})", 300, 0},
        {"no store", third, std::nullopt, 300, 0},
        {"a damaged store that lost its generation", third, R"({"diamond_num": 200, "x": "?"})",
         200, 0},
        {"a damaged commit record", R"({"commit": {"generation": "3"}, "diamond": 300})",
         R"({"diamond_num": 200, "profileGeneration": 2})", 200, -1},
        {"a store of a generation that no game reaches", third,
         R"({"diamond_num": 200, "BombTip": 1, "profileGeneration": 2147483647})", 300, 0},
    };
    for (const auto& [what, profile, storeText, diamonds, bombTip] : cases) {
        SCOPED_TRACE(what);
        end();
        // The kept files go too, so that no case starts with what an earlier one set aside.
        for (const char* name :
             {"data5.dat", "data5.dat.kept-1", "store.json", "store.json.kept-1"})
            remove(name);
        folder.write("data5.dat", profile);
        if (storeText)
            folder.write("store.json", *storeText);

        EXPECT_EQ(start().getDiamond(), diamonds);
        // Only the third-save profile records bombs. In the others the number is missing and reads
        // as 0.
        EXPECT_EQ(user->getBoomNum(), profile == third ? 7 : 0);
        EXPECT_EQ(store->getInt("BombTip", -1), bombTip);
    }
}

TEST_F(Recovery, WhatTheRunStoredBeforeTheProfileLoadedIsNewerThanEitherFile)
{
    folder.write("data5.dat", R"({"commit": {"generation": 3, "store": {"playGameTime": 4,
        "diamond_num": 300}}})");
    folder.write("store.json", R"({"playGameTime": 4, "diamond_num": 200})");
    // Built by hand, because start() leaves no room for a write between opening the store and
    // loading the profile.
    store.emplace(folder.path() / "store.json", log);
    store->setInt("playGameTime", 5);
    user.emplace(tables, files, *store, log, engine::Platform::android, 7);
    EXPECT_EQ(store->getInt("playGameTime"), 5);
    // The store has no generation, so the profile's copy wins with its 300 diamonds. That copy
    // also says playGameTime 4, and must not undo the 5 set during this run.
    EXPECT_EQ(user->getDiamond(), 300);
}

// A profile that counted from 1 would look older than a store at generation 7, and the 100
// diamonds added here would be lost after an interrupted save. The expected balance is the 2000 of
// a new profile plus 100.
TEST_F(Recovery, ANewProfileCountsItsGenerationsOnFromTheStores)
{
    folder.write("store.json", R"({"FirstIn": false, "profileGeneration": 7})");
    start(engine::Platform::mac);
    const auto storeText = contents("store.json");
    user->holdSaves();
    user->increaseDiamond(100);
    user->writePlayerData2File();
    user->releaseSaves();
    end();

    // As a kill between the two files leaves them.
    folder.write("store.json", *storeText);
    EXPECT_EQ(start().getDiamond(), 2100);
}

// Profile and store must change together. If the store alone reached the disk, the player would
// have the price and still own the piece after a restart.
TEST_F(Recovery, AProfileThatCannotBeWrittenHoldsTheStoreBack)
{
    play();
    const auto file = contents("data5.dat");
    const auto storeText = contents("store.json");
    {
        // A sale: the price is stored, the piece goes, and the profile cannot be written.
        const FullDisk disk(file->size() / 2);
        user->holdSaves();
        user->increaseDiamond(5000);
        user->sellResource(user->getDepotResource().front()->uuid);
        user->writePlayerData2File();
        user->releaseSaves();
        // Asks for the store outright, and it must still wait for the profile.
        store->flush();
    }
    EXPECT_EQ(contents("data5.dat"), file);
    EXPECT_EQ(contents("store.json"), storeText) << "the balance would go without the piece";

    // With room again, the next save writes both: 777 + 5000 diamonds, and the piece gone.
    user->increaseBoomNum(1, true);
    end();
    EXPECT_EQ(start().getDiamond(), 5777);
    EXPECT_THAT(user->getDepotResource(), IsEmpty());
}

TEST_F(Recovery, WithBothFilesRuinedANewProfileHasTheStoredBalances)
{
    play();
    // The file has to go first, since a folder cannot be made where a file stands.
    remove("data5.dat");
    folder.write("data5.dat/inside", "a folder in the file's place");
    folder.write("data5.dat.bak", "ruined");

    // 2 bombs mark a new profile, while 777 diamonds show that the store was still believed.
    EXPECT_EQ(start().getBoomNum(), 2);
    EXPECT_EQ(user->getDiamond(), 777);
    user->increaseBoomNum(1, true);
    EXPECT_EQ(start().getBoomNum(), 3);
    EXPECT_TRUE(contents("data5.dat.kept-1/inside"));
    EXPECT_EQ(contents("data5.dat.bak.kept-1"), "ruined");
}

TEST_F(Recovery, AMissingFileComesBackFromTheBackupEvenWithoutTheStore)
{
    play();
    remove("data5.dat");
    remove("store.json");
    EXPECT_EQ(start().getBoomNum(), 20);
    EXPECT_EQ(user->getDiamond(), 777);
    EXPECT_THAT(log.warnings, Not(IsEmpty()));
}

TEST_F(Recovery, ARuinedStoreDoesNotMakeAFirstRun)
{
    play();
    folder.write("store.json", "{");
    // 30 and not 20: the profile itself is sound, so the backup is not used. A first run would
    // give 2.
    EXPECT_EQ(start().getBoomNum(), 30);
    EXPECT_EQ(user->getDiamond(), 777);
}

// Unlike the test above that restores a missing file, deletion counts here as a wish to begin
// again. The old backup is set aside, because the new profile's own saves would replace it.
TEST_F(Recovery, OnAMacDeletingTheFileStartsAfreshAndSparesTheBackup)
{
    play();
    const auto backup = contents("data5.dat.bak");
    remove("data5.dat");
    EXPECT_EQ(start(engine::Platform::mac).getDiamond(), 2000);
    user->increaseBoomNum(1, true);
    EXPECT_EQ(user->getBoomNum(), 3);
    EXPECT_EQ(contents("data5.dat.bak.kept-1"), backup);
}

TEST_F(Recovery, AWriteThatFailsHalfwayLosesNothingAndTheNextSaveCatchesUp)
{
    play();
    const auto file = contents("data5.dat");
    const auto backup = contents("data5.dat.bak");
    {
        const FullDisk disk(file->size() / 2);
        user->increaseBoomNum(10, true);
    }
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(contents("data5.dat"), file);
    EXPECT_EQ(contents("data5.dat.bak"), backup);

    // Nothing has changed since the failed save, yet this call must write, because the 40 bombs
    // exist only in memory. The old file with 30 becomes the backup.
    user->writePlayerData2File();
    EXPECT_EQ(contents("data5.dat.bak"), file);
    EXPECT_EQ(start().getBoomNum(), 40);
}

// The bad protectNum is repaired in memory while no byte can be written. The file must stay as it
// was, so that the next run can still read the 9 bombs and repair it again.
TEST_F(Recovery, ARepairThatCannotBeWrittenIsMadeAgainOnTheNextRun)
{
    folder.write("data5.dat", R"({"boomNum": 9, "protectNum": "bad"})");
    {
        const FullDisk disk(0);
        start();
    }
    EXPECT_EQ(start().getBoomNum(), 9);
}

TEST_F(Recovery, AProcessKilledWhileSavingLeavesTheOldProfileOrTheNew)
{
    start();
    engine::Random random(1);
    for (int round = 0; round < 40; ++round) {
        const int before = user->getBoomNum();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run the rest of the test. The
            // protection is raised before the saving call on bombs, so a complete save has both
            // numbers equal and a torn one would show.
            for (;;) {
                user->increaseProtectNum(1);
                user->increaseBoomNum(1, true);
                user->increaseDiamond(1);
            }
        }
        // Between 0.2 and 15 milliseconds, so that the kill falls at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random.integer(200, 15'000)));
        kill(child, SIGKILL);
        // Waits until the child is really gone; otherwise it could still be writing while the next
        // run opens the files.
        waitpid(child, nullptr, 0);

        start();
        ASSERT_THAT(log.warnings, IsEmpty());
        ASSERT_GE(user->getBoomNum(), before);
        ASSERT_EQ(user->getProtectNum(), user->getBoomNum());
        // There is no backup until a second save has replaced a first one.
        if (const auto backup = contents("data5.dat.bak")) {
            ASSERT_TRUE(decodeProfile(*backup, tables));
        }
    }
    EXPECT_GT(user->getBoomNum(), 2) << "no save was ever finished";
}

} // namespace
} // namespace orbilune
