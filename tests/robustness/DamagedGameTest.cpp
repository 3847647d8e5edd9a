// The whole game, launched on damaged saves and on a damaged installation.

#include "profile/ProfileJson.h"
#include "robustness/Careers.h"
#include "robustness/Installation.h"
#include "robustness/Monkey.h"
#include "robustness/Mutations.h"
#include "robustness/Seeds.h"
#include "robustness/Watchdog.h"

#include <gmock/gmock.h>

namespace orbilune {
namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view profileFile = "data5.dat";
constexpr std::string_view storeFile = "store.json";

/// A player in mid-campaign, whose game is closed.
struct DamagedGame {
    // The game is closed once its career is saved, so a test can change the files without the
    // running game writing over them. The test then launches it again.
    explicit DamagedGame(Random& random) : random(random)
    {
        startCareer(harness, Career::midCampaign, random);
        harness.close();
    }

    std::string saved(std::string_view file) const { return readFile(saves.path() / file).value(); }

    // Sorts messages into the two lists that the tests check. Information is dropped.
    void keep(Log::Level level, std::string_view line)
    {
        if (level != Log::Level::info)
            (level == Log::Level::error ? errors : warnings).emplace_back(line);
    }

    /// Launches the game and opens every screen, without counting on any button. A monkey has a
    /// moment with each.
    void tour()
    {
        harness.restart();
        Monkey monkey(harness, random);
        MyApp& app = harness.game().app;
        const Slot slot = pick(random, allSlots);
        const std::function<void()> screens[]{
            [&] { app.enterIndexLayer(); },
            [&] { app.enterMapScene({.isActivity = random.chance(0.5)}); },
            [&] { app.enterLotteryScene(); },
            [&] { app.enterPlaneScene(); },
            [&] { app.enterConsolidateScene(slot); },
            [&] { app.enterUpgradeScene(slot); },
            [&] { app.enterEquipmentScene(slot); },
            [&] { app.enterPlaneShowScene(0); },
            [&] { app.enterDepotScene(); },
            [&] { app.enterIllustrationsScene(); }};
        // Each screen is entered from a fresh hub, because the monkey may have wandered anywhere
        // from the one before.
        for (const auto& enter : screens) {
            arriveAtHub();
            enter();
            monkey.play(60);
        }

        arriveAtHub();
        harness.startLevel(pick(random, bossLevels));
        harness.waitForScene("battle");
        monkey.play(900);
        // The hub is also entered as from a battle, once with 100 hit points left and once with
        // none.
        for (const double hp : {100, 0}) {
            arriveAtHub(BattleResult{.hp = hp, .id = 1});
            monkey.play(60);
        }
    }

    void arriveAtHub(const HubArrival& arrival = {})
    {
        Game& game = harness.game();
        game.app.enterIndexScene(arrival);
        harness.waitForScene("hub");
        // The scene's name alone is not enough: its content must be there before anyone plays with
        // it.
        harness.waitUntil("the hub", [&] { return game.scene().childByTag(hub::contentTag); });
    }

    /// The saves must be sound again once the game has been played and closed.
    void playAndExpectRecovery()
    {
        harness.restart();
        // Called for its effect, not its result: the damaged profile has to be loaded before the
        // monkey starts.
        harness.game().dataUser();
        Watchdog watchdog(harness);
        Monkey monkey(harness, random, [&] { watchdog.check(); });
        monkey.findWayHome();
        monkey.play(1500);
        monkey.findWayHome();
        // Damage may cause warnings, but never errors, from the launch to the end of play.
        EXPECT_THAT(errors, IsEmpty());

        // Warnings from the first launch are expected, since it had damage to mend. From here on
        // there must be none, or the repair was not saved.
        warnings.clear();
        harness.restart();
        harness.game().dataUser();
        EXPECT_THAT(warnings, IsEmpty());
    }

    // The order of these members matters. The harness comes last because its construction draws on
    // the generator, takes both folders' paths and may already log into the two lists. It is also
    // destroyed first, while those still exist. It holds a pointer to this object, which must
    // therefore stay where it is.
    Random& random;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    const Installation installation;
    const testing_support::TempFolder saves;
    Harness harness{{.saveDir = saves.path(),
                     .platform = pick(random, {Platform::desktop, Platform::android}),
                     .entryFolder = installation.path()},
                    std::bind_front(&DamagedGame::keep, this)};
};

// Changes are piled up, each made to the result of the one before, so a later one can strike what
// an earlier one altered.
std::string mutateJsonOften(std::string text, int most, Random& random)
{
    for (int changes = random.integer(1, most); changes > 0; --changes)
        text = mutateJson(text, random);
    return text;
}

TEST(DamagedSaves, AProfileIsRefusedOrRepairedForGood)
{
    Random dice;
    DamagedGame game(dice);
    // Only the tables and one sound profile are needed from this game. The 200 mutants are decoded
    // in memory, so a single launch serves them all.
    game.harness.restart();
    const DataTables& tables = game.harness.game().tables();
    const std::string sound = game.saved(profileFile);

    forEachSeed(200, [&](int, Random& random) {
        const std::string mutant =
            random.chance(0.3) ? mutateBytes(sound, random) : mutateJsonOften(sound, 4, random);
        const auto first = decodeProfile(mutant, tables);
        // Refusing the file outright is a valid outcome. Only a profile that was accepted must
        // meet the checks below.
        if (!first)
            return;
        // Repairs must settle in one pass: what was mended is written and read back, and must come
        // out equal with nothing left to mend. A second refusal makes value() throw, which fails
        // the test.
        const DecodedProfile second = decodeProfile(encodeProfile(first->data), tables).value();
        EXPECT_THAT(second.repairs, IsEmpty());
        EXPECT_TRUE(second.data == first->data);
    });
}

TEST(DamagedSaves, AMutatedProfileCanBePlayed)
{
    forEachSeed(3, [](int, Random& random) {
        DamagedGame game(random);
        // As many as 150 changes, so that many fields are wrong at once and their repairs meet.
        game.saves.write(profileFile, mutateJsonOften(game.saved(profileFile), 150, random));
        game.playAndExpectRecovery();
    });
}

// This also mixes the tutorial's steps in ways that no player comes by.
TEST(DamagedSaves, AMutatedStoreCanBePlayed)
{
    forEachSeed(4, [](int, Random& random) {
        DamagedGame game(random);
        const std::string store = mutateJsonOften(game.saved(storeFile), 20, random);
        // One time in five the text is also damaged as bytes, after its fields have been changed,
        // so it may no longer be JSON at all.
        game.saves.write(storeFile, random.chance(0.2) ? mutateBytes(store, random) : store);
        game.playAndExpectRecovery();
    });
}

TEST(DamagedInstallation, AMutatedTableIsRefusedByNameOrCanBePlayed)
{
    forEachSeed(10, [](int, Random& random) {
        DamagedGame game(random);
        const std::string file = pick(random, shippedFiles(ResourceKind::table));
        const std::string sound = shippedContents(file);
        game.installation.replace(file, random.chance(0.15) ? mutateBytes(sound, random)
                                                            : mutateField(sound, random));
        game.harness.restart();
        try {
            // Loads the tables here, where a refusal can be caught. A refusal must name the table,
            // and it ends the round. Any other type of exception fails the test.
            game.harness.game().tables();
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr("res/tables/data"));
            return;
        }
        game.tour();
    });
}

TEST(DamagedInstallation, MutatedLayoutsAndArmaturesCanBePlayed)
{
    forEachSeed(2, [](int, Random& random) {
        DamagedGame game(random);
        // Every layout and armature gets one change, all in the same installation, so the screens
        // meet many faults in a single tour.
        for (const auto kind : {ResourceKind::layout, ResourceKind::armature}) {
            for (const std::string& file : shippedFiles(kind))
                game.installation.replace(file, mutateJson(shippedContents(file), random));
        }
        game.tour();
    });
}

TEST(DamagedInstallation, MissingFilesAreReportedByPathAndTheGameGoesOn)
{
    constexpr std::pair<ResourceKind, const char*> kinds[]{
        {ResourceKind::layout, "res/cui/newui/zhandou.ExportJson"},
        {ResourceKind::armature, "res/animation/loading.ExportJson"},
        {ResourceKind::frameList, "res/enemy/plane.plist"},
        {ResourceKind::picture, "res/cui/newui/tongyong-screens.png"},
        {ResourceKind::font, "res/fonts/text.fnt"}};

    // The first round of each kind takes all of its files away, and later ones some.
    forEachSeed(std::size(kinds), [&](int seed, Random& random) {
        // The seed picks the kind in turn. With five kinds, seed 5 gives index 0 and seed 6 gives
        // index 1 again, by then with only some files missing.
        const auto [kind, example] = kinds[static_cast<std::size_t>(seed) % std::size(kinds)];
        DamagedGame game(random);
        for (const std::string& file : shippedFiles(kind)) {
            // The example is removed in every round, since the check below looks for its path.
            if (seed <= std::ssize(kinds) || file == example || random.chance(0.3))
                game.installation.remove(file);
        }
        game.tour();
        // The tour itself must get to its end, and the log must have an error that opens with the
        // missing file's path and a colon.
        EXPECT_THAT(game.errors, Contains(testing::StartsWith(example + std::string(": "))));
    });
}

} // namespace
} // namespace orbilune
