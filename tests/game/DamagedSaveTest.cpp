// The whole game, with its real tables and screens, launched on files that were damaged meanwhile.

#include "game/Newcomer.h"

#include <nlohmann/json.hpp>

using namespace engine;
using namespace orbilune;
using nlohmann::json;

namespace {

// The tests count the level records in the saved file against this number, so a lost or emptied
// list shows at once.
constexpr int wonLevels = 5;
constexpr int savings = 77000;

/// A player who is some levels into the game, which is closed.
class DamagedSave : public testing::Test, public Newcomer {
protected:
    DamagedSave()
    {
        // The tutorial has to be out of the way before the hub opens. The game is closed last, so
        // a test edits files that no running game is using.
        skipTutorial();
        enterHub();
        for (int level = 1; level <= wonLevels; ++level)
            profile().insertLevel(level, {.star = 3, .total = 1});
        // increaseDiamond takes a difference, so the present balance is subtracted to land on
        // exactly 77000, whatever the game began with.
        profile().increaseDiamond(savings - profile().getDiamond());
        profile().addEquipment({.id = 7});
        profile().addMaterial(4);
        close();
    }

    std::string contents(const std::string& file) const
    {
        // A missing file reads as a text of its own, which keeps it apart from an empty file, the
        // first damage tried below.
        return readFile(saveDir() / file).value_or("(no file)");
    }

    /// Opens every screen that shows a part of the profile, and the battle.
    void lookEverywhere()
    {
        using Way = std::initializer_list<std::string_view>;
        // Each way is a chain of controls pressed from the hub, so the hub must be back before the
        // next one starts.
        for (const Way way : {Way{"Tasks"}, Way{"Shop"}, Way{"Depot"}, Way{"Book"}, Way{"map"},
                              Way{"hangar", "body", "change"}, Way{"hangar", "body", "strengthen"},
                              Way{"hangar", "body", "advance"}}) {
            for (const std::string_view control : way)
                press(control);
            game().app.enterIndexScene();
            waitForHub();
        }
        startLevel(1);
        waitForScene("battle");
        wait(5s);
    }
};

} // namespace

TEST_F(DamagedSave, AnUnreadableProfileIsKeptAsideAndItsBackupIsPlayed)
{
    // Read once before the loop, because the loop overwrites the file. The damages are an empty
    // file, a file cut in half, six bytes of junk, and brackets nested 100000 deep. The junk needs
    // its length spelled out, as a plain C string would end at the zero byte.
    const std::string whole = contents("data5.dat");
    int kept = 0;
    for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() / 2),
                                       std::string("\xff\0junk", 6), std::string(100000, '[')}) {
        write("data5.dat", damaged);
        restart();
        enterHub();

        // The number rises by one with each damaged file: the first is expected under .kept-1 and
        // the fourth under .kept-4.
        EXPECT_EQ(contents("data5.dat.kept-" + std::to_string(++kept)), damaged);
        EXPECT_EQ(std::ssize(savedProfile().levels), wonLevels);
        EXPECT_TRUE(shows(std::to_string(savings)));
        close();
    }
}

TEST_F(DamagedSave, ABadTokenOrAnEntryGivenTwiceCostsNoProgress)
{
    using namespace std::string_literals;
    const std::string profile = contents("data5.dat");
    const std::string store = contents("store.json");
    // The text is taken by value, so the whole profile and store stay unchanged for the next case.
    // The searched text must occur, or replace throws.
    const auto put = [](std::string text, const std::string& found, const std::string& put) {
        return text.replace(text.find(found), found.size(), put);
    };
    // Most replacements put a bad value after the key and move the old one to an unused key "x",
    // so the rest still parses: "boomNum":5 becomes "boomNum":1e999,"x":5. The empty "levels" list
    // is tried after the real one and before it, so neither taking the last entry nor taking the
    // first would be enough. 2147483648 is one more than a 32-bit int can hold.
    const std::pair<std::string, std::string> cases[] = {
        {put(profile, R"("boomNum":)", R"("boomNum":1e999,"x":)"), store},
        {put(profile, R"("uuid":")", "\"uuid\":\"\xff"), store},
        {put(profile, R"("uuid":")", R"("uuid":"\ud800)"), store},
        {profile + "\0\0\0 junk"s, store},
        {std::string(profile).insert(profile.rfind('}'), R"(, "levels": [])"), store},
        {std::string(profile).insert(1, R"("levels": [], )"), store},
        {profile, put(store, R"("diamond_num": )", R"("diamond_num": -1, "x": )")},
        {profile, put(store, R"("diamond_num": )", R"("diamond_num": 0.5, "x": )")},
        {profile, put(store, R"("diamond_num": )", R"("diamond_num": 2147483648, "x": )")},
        {profile, put(store, R"("diamond_num": )", R"("diamond_num": 0, "diamond_num": )")},
    };
    for (const auto& [damagedProfile, damagedStore] : cases) {
        SCOPED_TRACE(damagedProfile + damagedStore);
        // Both files are written in every round, so damage from the round before does not linger.
        write("data5.dat", damagedProfile);
        write("store.json", damagedStore);
        restart();
        enterHub();
        EXPECT_EQ(std::ssize(savedProfile().levels), wonLevels);
        EXPECT_TRUE(shows(std::to_string(savings)));
        close();
    }
}

TEST_F(DamagedSave, NoValueOfAnyFieldBreaksAScreen)
{
    // Flattening turns the tree into one map from paths such as /levels/0/star to plain values, so
    // every field can be reached without naming it; unflatten rebuilds the tree.
    const json sound = json::parse(contents("data5.dat")).flatten();
    for (const json& wild : {json(1e300), json(-1e300), json(0), json(7.5), json("text")}) {
        SCOPED_TRACE(wild.dump());
        // Ids stay, or no item would be left to show the other values.
        json damaged = sound;
        for (const auto& [place, value] : damaged.items()) {
            if (!place.ends_with("/id"))
                value = wild;
        }
        write("data5.dat", damaged.unflatten().dump());
        restart();
        enterHub();

        // Since ids were left alone, both the worn body and the spare from the constructor must
        // still be found.
        EXPECT_EQ(profile().getAllBody().size(), 2U);
        lookEverywhere();
        close();
    }
}

TEST_F(DamagedSave, LosingTheStoreCostsOnlyAnotherWalkthrough)
{
    // The closing brace is left out, so the file does not parse. Its 7 must not replace the
    // balance, which comes from the profile.
    write("store.json", "{\"diamond_num\": 7");
    restart();
    EXPECT_EQ(profile().getDiamond(), savings);

    followToTheEnd();
    EXPECT_TRUE(isWalkthroughOver());
    // The walkthrough fights a battle of its own, so the number of levels is bounded only from
    // below.
    EXPECT_GE(std::ssize(savedProfile().levels), wonLevels);
}
