// All that is in the built "res" folder, whether or not a screen uses it.

#include "game/TestGame.h"

#include <regex>

using namespace engine;
using namespace orbilune;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> filesUnder(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    return files;
}

/// Every match of `pattern` between double quotes in a source file. Reading the sources leaves no
/// list of the configuration's entries to be kept up by hand.
std::vector<std::string> quotedIn(const fs::path& source, const std::regex& pattern)
{
    const std::string text = readFile(source).value();
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

/// Loads a file as what it is. Answers false for the kinds that other tests read.
bool load(Game& game, const fs::path& name)
{
    const std::string path = name.string();
    const std::string text = game.assets.reader.read(path);
    const auto holds = [&](std::string_view part) { return text.find(part) != text.npos; };
    const fs::path ending = name.extension();

    if (ending == ".plist" && (holds("<key>frames</key>") || holds("<key>pages</key>")))
        game.assets.frames.addSheet(path);
    else if (ending == ".plist")
        game.assets.particles(path);
    else if (ending == ".ExportJson" && holds("\"bones\""))
        game.assets.armature(path);
    else if (ending == ".ExportJson" || (ending == ".json" && name.stem() != "styles"))
        game.layouts.load(path);
    else if (ending == ".fnt")
        game.assets.fonts.bitmap(path);
    else if (ending == ".png" || ending == ".jpg")
        game.assets.frames.image(path);
    else
        return false;
    return true;
}

} // namespace

TEST(ShippedResources, EveryFileThatTheCodeNamesExists)
{
    const std::regex wholePath(R"re("(res/[\w/.]+\.\w+)")re");
    int named = 0;
    for (const fs::path& source : filesUnder(sourceFolder() / "src")) {
        for (const std::string& path : quotedIn(source, wholePath)) {
            EXPECT_TRUE(fs::is_regular_file(programFolder() / path)) << path << " of " << source;
            ++named;
        }
    }
    EXPECT_GT(named, 100);
}

TEST(ShippedResources, EveryItemFrameIsInTheSheetsThatTheSplashLoads)
{
    TestGame player;
    player.wait(2s);
    const auto frames =
        quotedIn(sourceFolder() / "src/config/ItemImages.h", std::regex(R"re("(\w+\.png)")re"));
    ASSERT_FALSE(frames.empty());
    for (const std::string& frame : frames)
        EXPECT_TRUE(player.game().assets.frames.find(frame)) << frame;
}

TEST(ShippedResources, EachLoadsByItselfWithoutAnError)
{
    TestGame player;
    int loaded = 0;
    for (const fs::path& file : filesUnder(programFolder() / "res")) {
        // No layout may lean on a sheet that another file happens to have loaded.
        player.game().assets.purge();
        loaded += load(player.game(), file.lexically_relative(programFolder()));
    }
    EXPECT_GT(loaded, 100);
}
