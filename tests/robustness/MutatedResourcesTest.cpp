// Each kind of file that the engine reads is damaged, loaded and, if it loads, used.

#include "engine/gfx/DrawList.h"
#include "engine/platform/Files.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "robustness/Installation.h"
#include "robustness/Mutations.h"
#include "robustness/Seeds.h"
#include "support/RecordingLog.h"

#include <gmock/gmock.h>

namespace orbilune {
namespace {

using namespace engine;

constexpr Size screen{640, 960};
constexpr std::string_view stylesFile = "res/cui/newui/styles.json";
constexpr std::string_view systemFont = "res/fonts/arial.ttf";

// Each test gets a fresh fixture, but its seeds all share it, so `assets` and whatever it has
// loaded live on from round to round.
class MutatedResources : public testing::Test {
protected:
    using Mutation = std::function<std::string(std::string, Random&)>;

    /// Loads `mutant`, a damaged twin of the shipped `file`, into a scene. Says whether it could.
    using Load = std::function<bool(const std::string& file, const std::string& mutant, Node&)>;

    MutatedResources() { files.addSearchPath(installation.path()); }

    // Each round damages one shipped file under a new name, loads it and then uses the scene, even
    // if the load failed. A load that returns false must have logged an error that starts with the
    // mutant's path, or one about a missing file or glyph.
    void tryMutants(ResourceKind kind, int count, const Mutation& mutate, const Load& load)
    {
        const std::vector<std::string> shipped = shippedFiles(kind);
        forEachSeed(count, [&](int seed, Random& random) {
            const std::string file = pick(random, shipped);
            // The system font is no text, so it goes to `mutateBytes` every time. Of the other
            // files, about one in five does too.
            const bool isStructured = file != systemFont && random.chance(0.8);
            // The seed in the name keeps this mutant apart from those of other rounds, which the
            // same `assets` has already met.
            const std::string mutant = siblingPath(file, "mutant" + std::to_string(seed));
            installation.replace(
                mutant, (isStructured ? mutate : mutateBytes)(shippedContents(file), random));

            // Some loads judge by this list being empty, so an error left by an earlier round
            // would count against this one.
            log.errors.clear();
            auto scene = std::make_unique<Node>(screen);
            if (!load(file, mutant, *scene)) {
                // The file at fault may also be one that the mutant names.
                EXPECT_THAT(log.errors,
                            testing::Contains(testing::AnyOf(
                                testing::StartsWith(mutant + ": "),
                                testing::ContainsRegex(": (the file is missing|no glyph)"))));
            }
            use(std::move(scene), random);
            installation.remove(mutant);
        });
    }

    // Six touches of three phases with five ticks each make 90 ticks, and the scene is drawn after
    // each touch.
    static void use(std::unique_ptr<Node> scene, Random& random)
    {
        Director director(screen);
        director.runScene(std::move(scene), 0s);
        DrawList frame;
        for (int touches = 0; touches < 6; ++touches) {
            Vec2 point{random.between(0, screen.width), random.between(0, screen.height)};
            for (const auto phase : {TouchPhase::began, TouchPhase::moved, TouchPhase::ended}) {
                director.touch({phase, {{0, point}}});
                // The finger stays put two times in three, so about 4 in 9 touches end where they
                // began. The others are drags, which may leave the screen.
                point += Vec2(pick(random, {0, 0, -200}));
                for (int tick = 0; tick < 5; ++tick)
                    director.tick();
            }
            director.draw(frame);
        }
        director.shutDown();
    }

    // `frame` may be null, as after a picture that failed to load. The sizes are flat one way and
    // narrow the other, which squeezes the frame in each direction.
    static void showInEveryWay(Node& scene, const FramePtr& frame)
    {
        scene.add<Sprite>(frame);
        scene.add<NineSlice>(frame).setSize({300, 5});
        scene.add<ImageView>(frame).setSize({5, 300});
        scene.add<ProgressBar>(frame).setPercent(40);
    }

    // The order of these members matters: `files` needs the path of `installation`, and `assets`
    // is built from `files` and `log`.
    const Installation installation;
    Files files{installation.path()};
    testing_support::RecordingLog log;
    Assets assets{files, log, systemFont, AsyncDelivery::nextTick};
};

TEST_F(MutatedResources, Layouts)
{
    tryMutants(ResourceKind::layout, 400, mutateJson, [&](auto& file, auto& mutant, Node& scene) {
        // A styles file shows its damage only through a layout, so a mutant of it is paired with a
        // shipped layout, and a mutant layout with the shipped styles.
        const bool isStyles = file == stylesFile;
        LayoutReader layouts(assets, isStyles ? mutant : stylesFile, screen);
        scene.addChild(layouts.load(isStyles ? "res/cui/newui/cangku.ExportJson" : mutant));
        // Errors under damaged styles are let pass; for a damaged layout, any error counts as a
        // failed load.
        return isStyles || log.errors.empty();
    });
}

TEST_F(MutatedResources, Armatures)
{
    tryMutants(ResourceKind::armature, 300, mutateJson, [&](auto&, auto& mutant, Node& scene) {
        const auto data = assets.armature(mutant);
        // Starts below the first index and runs to 5, so that movements which the data lacks are
        // asked for too.
        for (int movement = -1; movement < 6; ++movement)
            scene.add<Armature>(data).play(movement);
        return data != nullptr;
    });
}

TEST_F(MutatedResources, FrameLists)
{
    tryMutants(
        ResourceKind::frameList, 400, mutateLines, [&](auto& file, auto& mutant, Node& scene) {
            FrameCache frames(assets.reader, assets.textures);
            frames.addSheet(mutant);
            // The names come from the undamaged list, so frames that the mutant lost or spoiled
            // are looked up as well.
            const std::string list = shippedContents(file);
            for (std::size_t at = 0; (at = list.find("<key>", at)) != std::string::npos;) {
                // In "<key>a.png</key>" this moves from 0 to 5, and the name runs up to the '<' at
                // 10. Keys that name no frame give null and are passed over.
                at = list.find('>', at) + 1;
                if (const FramePtr frame = frames.find(list.substr(at, list.find('<', at) - at)))
                    showInEveryWay(scene, frame);
            }
            return log.errors.empty();
        });
}

TEST_F(MutatedResources, Particles)
{
    tryMutants(ResourceKind::particles, 400, mutateLines, [&](auto&, auto& mutant, Node& scene) {
        const auto data = assets.particles(mutant);
        scene.add<ParticleSystem>(data);
        // Data without a frame counts as a failed load too, so the log must explain it.
        return data && data->frame;
    });
}

TEST_F(MutatedResources, Fonts)
{
    tryMutants(ResourceKind::font, 300, mutateLines, [&](auto& file, auto& mutant, Node& scene) {
        FontCache fonts(assets.reader, assets.textures, mutant);
        const FontPtr font = file == systemFont ? fonts.system(24) : fonts.bitmap(mutant);
        // The text has a line break, spaces to wrap at, digits and a letter beyond ASCII, which a
        // font may lack.
        const std::string_view text = "Sphinx of black quartz,\njudge my vow: 1234567890 %/\u0416";
        scene.add<Label>(font, text).setWrapWidth(100);
        scene.add<Label>(font, text).setMaxWidth(100);
        return font != nullptr;
    });
}

TEST_F(MutatedResources, Textures)
{
    tryMutants(ResourceKind::picture, 200, mutatePicture, [&](auto&, auto& mutant, Node& scene) {
        TextureCache textures(assets.reader, AsyncDelivery::nextTick);
        textures.loadAsync(mutant, [] {});
        // This cache belongs to the round and no director ticks it, so the picture is delivered by
        // hand before it is asked for.
        textures.deliver();
        const FramePtr frame = FrameCache(assets.reader, textures).image(mutant);
        showInEveryWay(scene, frame);
        return frame != nullptr;
    });
}

} // namespace
} // namespace orbilune
