/*
 * Exercises what is kept on disk, using real files in a temporary folder: the key-value store with
 * its repair of damaged files, the replacing and limited reading of single files, and the check
 * for a newer update. The store tests mostly write through one object and read back through a
 * second, so that they see the disk and not the first one's memory.
 */
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/UpdateManager.h"
#include "support/FullDisk.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace engine {
namespace {

struct Store : testing::Test {
    testing_support::TempFolder folder;
    testing_support::RecordingLog log;
    // Built from the folder's path, so it must be declared after the folder.
    std::filesystem::path file = folder.path() / "store.json";
};

TEST_F(Store, EntriesOutlastTheRunAndKeepTheirTypes)
{
    {
        // Nothing flushes here; leaving the scope has to write the entries.
        KeyValueStore store(file, log);
        store.setBool("music", false);
        store.setInt("coins", -7);
    }
    const KeyValueStore store(file, log);
    EXPECT_FALSE(store.getBool("music", true));
    EXPECT_EQ(store.getInt("coins"), -7);
    // The entry exists but is a bool, so reading it as a number gives the fallback, not 0.
    EXPECT_EQ(store.getInt("music", 5), 5);
    EXPECT_TRUE(store.has("music"));
    EXPECT_FALSE(store.has("absent"));
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(Store, AFailedWriteLeavesTheOldFileAndIsTriedAgain)
{
    KeyValueStore store(file, log);
    store.setInt("coins", 1);
    store.flush();
    {
        // Writes fail for as long as this object lives; the last flush of the test comes after it
        // is gone.
        const testing_support::FullDisk disk(5);
        store.setInt("coins", 2);
        store.flush();
    }
    EXPECT_EQ(log.warnings.size(), 1u);
    // A second store reads the disk, where the old value must still stand whole.
    EXPECT_EQ(KeyValueStore(file, log).getInt("coins"), 1);

    // Nothing was set since the failure, so the store must have remembered that 2 is still
    // unsaved.
    store.flush();
    EXPECT_EQ(KeyValueStore(file, log).getInt("coins"), 2);
}

TEST_F(Store, EachDamagedFileIsKeptAsideAndWhatIsSoundInItIsUsed)
{
    // Brackets 100,000 deep would cost a recursive parser as many nested calls. The sound entry
    // before them must still be read.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {R"({"coins": 1)", 0},
        {"[1]", 0},
        {R"({"coins": 3, "name": "x"})", 3},
        {R"({"coins": 4, "deep": )" + nested + "}", 4},
    };
    for (const auto& [text, coins] : cases) {
        folder.write("store.json", text);
        EXPECT_EQ(KeyValueStore(file, log).getInt("coins"), coins);
        // The second opening finds a file already repaired: same value, and no further warning, as
        // the count below shows.
        EXPECT_EQ(KeyValueStore(file, log).getInt("coins"), coins);
    }

    EXPECT_EQ(log.warnings.size(), std::size(cases));
    // The copies are numbered on from 1 in the order of damage, each holding the original text
    // unchanged.
    for (int number = 1; const auto& [text, coins] : cases)
        EXPECT_EQ(readFile(file.string() + ".kept-" + std::to_string(number++)), text);
}

TEST_F(Store, ABadValueOrTokenCostsItsEntryAloneAndADamagedEntryIsNotWrittenBack)
{
    using namespace std::string_literals;
    // The coins are what the first opening reads. Numbers too large or small stop at the int
    // limits, so 2147483648 reads as 2147483647; 0.5 reads as 0; and of two entries with one name
    // the first counts. Damage to another entry leaves coins unmarked. The last text is a
    // std::string literal because it holds zero bytes, at which a plain one would end.
    const struct {
        std::string text;
        int coins;
        bool isDamaged;
    } cases[] = {
        {R"({"coins": 0.5, "gems": 2})", 0, true},
        {R"({"coins": 1e308, "gems": 2})", INT_MAX, true},
        {R"({"coins": 18446744073709551615, "gems": 2})", INT_MAX, true},
        {R"({"coins": 2147483648, "gems": 2})", INT_MAX, true},
        {R"({"coins": -2147483649, "gems": 2})", INT_MIN, true},
        {R"({"coins": 5, "gems": 2, "coins": 0})", 5, true},
        {R"({"coins": 5, "gems": 2, "other": 1e999})", 5, false},
        {R"({"coins": 5, "gems": 2, "other": -Infinity})", 5, false},
        {"{\"coins\": 5, \"gems\": 2, \"\xff\": 1}", 5, false},
        {R"({"coins": 5, "gems": 2, "\ud800": 1})", 5, false},
        {"{\"coins\": 5, \"gems\": 2}\n\0\0 and more"s, 5, false},
    };
    for (int number = 1; const auto& [text, coins, isDamaged] : cases) {
        SCOPED_TRACE(text);
        folder.write("store.json", text);
        const KeyValueStore store(file, log);
        EXPECT_EQ(store.getInt("coins"), coins);
        EXPECT_EQ(store.isDamaged("coins"), isDamaged);
        EXPECT_EQ(store.getInt("gems"), 2);
        EXPECT_EQ(readFile(file.string() + ".kept-" + std::to_string(number++)), text);

        // The first store is still open, so the repaired file must have been written on loading. A
        // damaged entry is missing from it, and so no longer counts as damaged.
        const KeyValueStore again(file, log);
        EXPECT_EQ(again.has("coins"), !isDamaged);
        EXPECT_FALSE(again.isDamaged("coins"));
        EXPECT_EQ(again.getInt("gems"), 2);
    }
}

TEST_F(Store, ADiscardedEntryIsGoneAndItsFileIsKeptAside)
{
    folder.write("store.json", R"({"coins": -1, "gems": 2})");
    {
        KeyValueStore store(file, log);
        store.discard("coins");
        EXPECT_FALSE(store.has("coins"));
    }
    // The file was sound, yet discarding an entry keeps a copy of it as it was before.
    EXPECT_EQ(readFile(file.string() + ".kept-1"), R"({"coins": -1, "gems": 2})");
    const KeyValueStore store(file, log);
    EXPECT_FALSE(store.has("coins"));
    EXPECT_EQ(store.getInt("gems"), 2);
}

TEST(SafeFile, WhateverStandsAtTheDraftsNameTheFileIsReplacedAndNothingElseIsTouched)
{
    namespace fs = std::filesystem;
    const testing_support::TempFolder folder;
    const fs::path file = folder.path() / "data5.dat";
    const fs::path draft = file.string() + ".tmp";
    const fs::path victim = folder.path() / "victim";

    // Each leftover would trip a writer that simply opened the draft's name: links would lead it
    // into another file or create one, a second name would share its contents with the victim, a
    // folder cannot be opened for writing, and a pipe without a reader would block.
    const std::pair<std::string_view, std::function<void()>> leftovers[] = {
        {"a link to another file", [&] { fs::create_symlink(victim, draft); }},
        {"a link to nowhere", [&] { fs::create_symlink(folder.path() / "nowhere", draft); }},
        {"a second name of another file", [&] { fs::create_hard_link(victim, draft); }},
        {"a folder", [&] { folder.write(draft / "inside", "kept"); }},
        {"a draft of an earlier run", [&] { folder.write(draft, "half a prof"); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(draft.c_str(), 0600), 0); }},
    };
    for (const auto& [leftover, make] : leftovers) {
        // For a link this removes the link itself, not what it points to.
        fs::remove_all(draft);
        fs::remove(folder.path() / "nowhere");
        folder.write(victim, "not ours");
        folder.write(file, "old");
        make();
        // Asks about the link itself; a plain status would follow it to its target.
        const auto before = fs::symlink_status(draft).type();

        // False means success here: the new content is in place on the next line.
        EXPECT_FALSE(replaceFile(file, "new")) << leftover;
        EXPECT_EQ(readFile(file), "new") << leftover;
        EXPECT_EQ(readFile(victim), "not ours") << leftover;
        EXPECT_FALSE(fs::exists(folder.path() / "nowhere")) << leftover;
        EXPECT_EQ(fs::symlink_status(draft).type(), before) << leftover << " is left as it was";
        // The file, the victim and the leftover; a fourth entry would be a draft left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 3) << leftover;
    }
}

TEST(SafeFile, AFileBeyondTheLimitIsNotReadAndNothingIsTakenForIt)
{
    const testing_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "huge";
    folder.write(file, "12345");
    // The limit is inclusive. One byte over it gives no content at all, rather than the first four
    // bytes.
    EXPECT_EQ(readFile(file, 5), "12345");
    EXPECT_EQ(readFile(file, 4), std::nullopt);

    // Far more than any memory: a reader that believed the size would fail.
    std::filesystem::resize_file(file, std::uintmax_t{1} << 42);
    // The file now claims 4 TiB against a limit of 64 MiB.
    EXPECT_EQ(readFile(file, 64 << 20), std::nullopt);
    EXPECT_EQ(readFile(folder.path()), std::nullopt) << "a folder";
}

TEST(Updates, OnlyANumberAboveTheVersionCodeIsNewer)
{
    const testing_support::TempFolder folder;
    const UpdateManager updates({}, folder.path());
    // With no version file in the folder the version is empty.
    EXPECT_EQ(updates.installedVersion(), "");

    // The comparison is not between whole numbers, as 8.5 beats 8. A line end after the number is
    // accepted, but other text spoils it, and infinity does not count as a number.
    for (auto [text, newer] : {std::pair{"9\n", true},
                               {"8.5", true},
                               {"8", false},
                               {"", false},
                               {"9 beta", false},
                               {"inf", false}}) {
        folder.write("update-version", text);
        EXPECT_EQ(updates.hasUpdateNewerThan(8), newer) << text;
    }
}

} // namespace
} // namespace engine
