#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/UpdateManager.h"
#include "support/FullDisk.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

struct Store : testing::Test {
    testing_support::TempFolder folder;
    testing_support::RecordingLog log;
    std::filesystem::path file = folder.path() / "store.json";
};

TEST_F(Store, EntriesOutlastTheRunAndKeepTheirTypes)
{
    {
        KeyValueStore store(file, log);
        store.setBool("music", false);
        store.setInt("coins", -7);
    }
    const KeyValueStore store(file, log);
    EXPECT_FALSE(store.getBool("music", true));
    EXPECT_EQ(store.getInt("coins"), -7);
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
        const testing_support::FullDisk disk(5);
        store.setInt("coins", 2);
        store.flush();
    }
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(KeyValueStore(file, log).getInt("coins"), 1);

    store.flush();
    EXPECT_EQ(KeyValueStore(file, log).getInt("coins"), 2);
}

TEST_F(Store, EachDamagedFileIsKeptAsideAndWhatIsSoundInItIsUsed)
{
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {R"({"coins": 1)", 0},
        {"[1]", 0},
        {R"({"coins": 3, "name": "x"})", 3},
        {R"({"coins": 4, "deep": )" + nested + "}", 4},
        {R"({"coins": 1e30})", INT_MAX},
    };
    for (const auto& [text, coins] : cases) {
        folder.write("store.json", text);
        EXPECT_EQ(KeyValueStore(file, log).getInt("coins"), coins);
        EXPECT_EQ(KeyValueStore(file, log).getInt("coins"), coins);
    }

    EXPECT_EQ(log.warnings.size(), std::size(cases));
    for (int number = 1; const auto& [text, coins] : cases)
        EXPECT_EQ(readFile(file.string() + ".kept-" + std::to_string(number++)), text);
}

TEST(Updates, OnlyANumberAboveTheVersionCodeIsNewer)
{
    const testing_support::TempFolder folder;
    const UpdateManager updates({}, folder.path());
    EXPECT_EQ(updates.installedVersion(), "");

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
