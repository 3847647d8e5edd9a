// Pictures, sheets and armatures that are damaged or gone leave every battle winnable and every
// screen with a way out: what they would have shown is drawn as a plain box.

#include "harness/Harness.h"
#include "robustness/Careers.h"
#include "robustness/Installation.h"

#include <gmock/gmock.h>

#include <regex>

namespace orbilune {
namespace {

using namespace engine;

/// A player who owns everything, on a damaged installation.
class DamagedPlayer {
public:
    DamagedPlayer()
    {
        Random random(7);
        startCareer(harness, Career::maxed, random);
    }

    /// Files of the installation whose paths match `pattern`, such as "res/boss/.*\\.png".
    std::vector<std::string> filesLike(const std::string& pattern) const
    {
        std::vector<std::string> found;
        for (const ResourceKind kind : {ResourceKind::picture, ResourceKind::frameList,
                                        ResourceKind::armature, ResourceKind::layout}) {
            for (const std::string& file : shippedFiles(kind)) {
                if (std::regex_match(file, std::regex(pattern)))
                    found.push_back(file);
            }
        }
        return found;
    }

    void arriveAtHub()
    {
        harness.game().app.enterIndexScene({});
        harness.waitForScene("hub");
    }

    bool offers(std::string_view control) const
    {
        const auto controls = harness.look().controls;
        return std::ranges::any_of(controls,
                                   [&](const Control& shown) { return shown.name == control; });
    }

    std::vector<std::string> errors;
    const Installation installation;
    const testing_support::TempFolder saves;
    Harness harness{{.saveDir = saves.path(), .entryFolder = installation.path()},
                    [this](Log::Level level, std::string_view line) {
                        if (level == Log::Level::error)
                            errors.emplace_back(line);
                    }};
};

enum class Damage { removed, garbled };

TEST(LostPictures, EveryBattleCanStillBeWon)
{
    struct Case {
        std::string files; ///< A pattern of paths.
        Damage damage;
        std::vector<int> levels;
    };
    const Case cases[]{
        {"res/boss/b10\\.png", Damage::garbled, {4}},
        {"res/boss/b[0-9]0\\.png", Damage::garbled, {11, 21, 31, 41, 51}},
        {"res/boss/.*\\.plist", Damage::removed, {4, 31}},
        {"res/boss/.*\\.ExportJson", Damage::removed, {11, 51}},
        {"res/boss/.*\\.ExportJson", Damage::garbled, {21}},
        {"res/enemy/plane\\.plist", Damage::removed, {2, 4}},
        {"res/enemy/plane-.*\\.plist", Damage::removed, {1}},
        {"res/enemy/plane-.*\\.pvr\\.ccz", Damage::garbled, {3}},
        {"res/enemy/bullet\\.plist", Damage::removed, {41}},
        {"res/(enemy|boss|player|plane|animation|reward|jet|scenes)/.*\\.(png|ccz|jpg)",
         Damage::removed,
         {4}},
        {"res/(enemy|boss|player|plane|animation|reward|jet|scenes)/.*\\.(plist|ExportJson)",
         Damage::removed,
         {21}},
    };

    for (const Case& test : cases) {
        DamagedPlayer player;
        const std::vector<std::string> files = player.filesLike(test.files);
        ASSERT_FALSE(files.empty()) << test.files;
        for (const std::string& file : files) {
            if (test.damage == Damage::removed)
                player.installation.remove(file);
            else
                player.installation.replace(file, "not what it should be");
        }
        player.harness.restart();

        for (const int level : test.levels) {
            player.arriveAtHub();
            player.harness.startLevel(level);
            const FightResult result = player.harness.fight();
            EXPECT_TRUE(result.won) << test.files << " at level " << level;
        }
        // Each damaged file that was read is named; the battles above read one at least.
        EXPECT_TRUE(std::ranges::any_of(files, [&](const std::string& file) {
            return std::ranges::any_of(player.errors, [&](const std::string& line) {
                return line.starts_with(file + ": ");
            });
        })) << test.files;
    }
}

// Without its pictures the depot is drawn in boxes, and without its layout its buttons are boxes
// that bear their names.
TEST(LostPictures, AScreenWithoutItsPicturesOrLayoutCanStillBeClosed)
{
    for (const char* files :
         {"res/cui/.*\\.(png|ccz|plist)", "res/cui/newui/cangku\\.ExportJson"}) {
        DamagedPlayer player;
        for (const std::string& file : player.filesLike(files))
            player.installation.remove(file);
        player.harness.restart();
        player.arriveAtHub();

        player.harness.game().app.enterDepotScene();
        player.harness.wait(30);
        const auto controls = player.harness.look().controls;
        const auto close = std::ranges::find(controls, "closeDepot", &Control::name);
        ASSERT_NE(close, controls.end()) << files;
        player.harness.tap(close->position);
        player.harness.wait(30);
        EXPECT_FALSE(player.offers("closeDepot")) << files;
    }
}

} // namespace
} // namespace orbilune
