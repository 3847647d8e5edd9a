/*
 * Checks how the engine loads, shares, reports and lets go of its pictures, sheets, fonts,
 * layouts, armatures and particles, down to the decoding of a single picture. The tests run on the
 * `Stage` fixture and either write small files into `folder` or use those under "res". They load
 * them through `assets` and `layouts`, then look at what is held, what is drawn and what reached
 * `log.errors`. Asynchronous answers are waited for with `tick()`. Since `ElementsAre` compares
 * the whole error list, an extra report fails a test just as a missing one does.
 */
#include "engine/scene/Armature.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "scene/Stage.h"
#include "support/PackedPicture.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using Resources = Stage;

// The sheet and its picture have a path each because they come and go apart: a test may load the
// picture first, or find it still there after the sheet has gone.
constexpr std::string_view rippleSheet = "res/animation/TouchEffect.plist";
constexpr std::string_view rippleTexture = "res/animation/TouchEffect.png";

// Corners 0 and 2 are taken as opposite ones, so their midpoint is the centre however the quad is
// turned. Corners at (0, 0) and (10, 4) give (5, 2).
Vec2 centerOf(const DrawList::Quad& quad)
{
    return {(quad[0].x + quad[2].x) / 2, (quad[0].y + quad[2].y) / 2};
}

} // namespace

TEST_F(Resources, WhatIsBrokenIsReportedOnceWithItsPath)
{
    const std::string packed = *files.read("res/animation/hit.pvr.ccz");
    // The loaders are wrapped to one signature, so that the table below can pair any kind of file
    // with the call that reads it.
    const auto texture = [this](auto path) { assets.textures.load(path); };
    const auto sheet = [this](auto path) { assets.frames.addSheet(path); };
    const auto font = [this](auto path) { Label(assets.fonts.bitmap(path), "text"); };
    const auto armature = [this](auto path) { Armature(assets.armature(path)).play(0); };
    const auto layout = [this](auto path) { layouts.load(path); };

    struct Case {
        std::string path;
        // Without a value no file is written, which is how "none.png" comes to be missing. An
        // empty string still writes a file, as for "empty.fnt".
        std::optional<std::string> contents;
        std::function<void(std::string_view)> load;
        std::string problem;
    };
    // Besides files that are missing, of the wrong kind or cut in half, the table has JSON whose
    // contents do not hold together: a bone whose parent "c" is not there, 5,000 brackets opened
    // inside each other, and a style that names itself as its own style.
    for (const Case& each : std::initializer_list<Case>{
             {"none.png", std::nullopt, texture, "missing"},
             {"words.png", "words", texture, "not a picture"},
             {"short.pvr.ccz", packed.substr(0, packed.size() / 2), texture, "damaged"},
             {"words.plist", "words", sheet, "property list"},
             {"bare.plist", "<plist><dict></dict></plist>", sheet, "metadata"},
             {"empty.fnt", "", font, "not a bitmap font"},
             {"orphan.json", R"({"name": "a", "bones": [{"name": "b", "parent": "c"}]})", armature,
              "\"c\""},
             {"deep.json", std::string(5000, '['), layout, "nested"},
             {"circle.json", R"({"styles": {"a": {"style": "a"}}, "style": "a"})", layout,
              "itself"},
         }) {
        if (each.contents)
            folder.write(each.path, *each.contents);
        // Cleared for each case, as the check below allows exactly one error.
        log.errors.clear();
        each.load(each.path);
        // The second load of the same broken file must fail without adding a report.
        each.load(each.path);
        EXPECT_THAT(log.errors, ElementsAre(AllOf(StartsWith(each.path), HasSubstr(each.problem))));
    }
}

TEST_F(Resources, ASheetInPagesLoadsOnlyThePagesOfTheFramesAsked)
{
    // The enemies' sheet has a page for each family of craft, with the jets that it burns; the
    // low jet is on three of them.
    constexpr std::string_view sheet = "res/enemy/plane.plist";
    const auto page = [](std::string_view name) {
        return fmt::format("res/enemy/plane-{}.plist", name);
    };
    // The pages are gathered in the fixed order of this list and compared as a whole, so a caller
    // has to name them in that order and a page too many fails as well.
    const auto loaded = [&](std::initializer_list<std::string_view> names) {
        std::vector<std::string> pages;
        for (const std::string_view name : {"raiders", "hive", "wardens", "siege", "spoils"}) {
            if (assets.frames.hasSheet(page(name)))
                pages.emplace_back(name);
        }
        return pages == std::vector<std::string>(names.begin(), names.end());
    };

    // "jetLow0.png" is on several pages, but the page needed for "x22.png" already has it, so no
    // other page is loaded for it.
    const std::vector<std::string> raider{"x22.png", "jetLow0.png"};
    assets.frames.addFrames(sheet, raider);
    EXPECT_TRUE(loaded({"raiders"}));
    // "x5.png" was not asked for; it comes along because a page is loaded whole. "x12.png" is on a
    // page that stayed out.
    EXPECT_TRUE(assets.frames.find("x5.png"));
    EXPECT_FALSE(assets.frames.find("x12.png"));
    // The sheet itself counts as loaded only when all of its pages are.
    EXPECT_FALSE(assets.frames.hasSheet(sheet));

    // The pages these frames need join the one that is already in. "nothing.png" is on no page and
    // must not cause the others to be loaded.
    const std::vector<std::string> twoFamilies{"x25.png", "x3.png", "jetLow1.png", "nothing.png"};
    assets.frames.addFrames(sheet, twoFamilies);
    EXPECT_TRUE(loaded({"raiders", "siege", "spoils"}));

    // The whole sheet is every page; those that were only held go with the hold.
    SheetHold whole = assets.frames.hold(sheet);
    EXPECT_TRUE(assets.frames.hasSheet(sheet));
    EXPECT_TRUE(assets.frames.find("x17.png"));
    // Letting go of the hold comes before the release, which drops only what nothing holds any
    // more. The three pages brought in by `addFrames` do not depend on the hold and stay.
    whole.reset();
    assets.release();
    EXPECT_TRUE(loaded({"raiders", "siege", "spoils"}));
    EXPECT_FALSE(assets.frames.find("x17.png"));

    // Removing the sheet by its own name takes out the pages that are in, even though the sheet is
    // not loaded as a whole.
    assets.frames.removeSheet(sheet);
    EXPECT_TRUE(loaded({}));
    EXPECT_FALSE(assets.frames.find("x5.png"));
}

TEST_F(Resources, ALayoutFollowsItsEdgesAndShowsItsMistakes)
{
    folder.write("screen.json", R"({
        "styles": {"wide": {"left": 10, "right": 30, "height": 50}},
        "children": [
            {"name": "panel", "style": "wide", "top": 100, "bottom": 20, "children": [
                {"name": "ok", "type": "button", "size": [100, 40], "right": 5, "y": 7}]},
            {"name": "last", "colour": "#ffffff"}]})");
    const auto layout = layouts.load("screen.json");
    // The size is set after loading, so the boxes below show that the edges are followed when the
    // layout changes size.
    layout->setSize({640, 1400});

    // The width is 640 - 10 - 30 = 600 and the height 1400 - 100 - 20 = 1280, with y counted from
    // the bottom. Having both a top and a bottom edge outweighs the height of 50 from the style.
    EXPECT_EQ(layout->get("panel").worldBox(), (Rect{10, 20, 600, 1280}));
    // The right edge gives x = 10 + 600 - 5 - 100 = 505. With no edge given vertically, y is an
    // offset from the middle of the panel: 20 + 1280 / 2 - 40 / 2 + 7 = 647.
    EXPECT_EQ(layout->get<Button>("panel/ok").worldBox(), (Rect{505, 647, 100, 40}));
    // The button is at "panel/ok", so there is no label to be had at "ok". The miss is logged, and
    // `get` still returns a label that takes the text.
    layout->get<Label>("ok").setText("goes on");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("\"colour\" of \"last\""), HasSubstr("\"ok\"")));
}

TEST_F(Resources, ThePurgeKeepsOnlyWhatIsShown)
{
    // A renderer is told after each purge, when the forgotten textures are gone.
    std::vector<bool> keptAtEachPurge;
    // Notes at each purge whether the texture is still there. Were it called before the textures
    // are forgotten, the second entry would be true as well.
    assets.textures.onPurged(
        [&] { keptAtEachPurge.push_back(assets.textures.has(rippleTexture)); });
    // The sheet is added in the answer to the load, so its frames cannot be found until a tick has
    // delivered that answer.
    assets.textures.loadAsync(rippleTexture, [this] { assets.frames.addSheet(rippleSheet); });
    EXPECT_FALSE(assets.frames.find("TE_0001.png"));
    tick();

    Node& sprite = scene().add<Sprite>(assets.frames.find("TE_0001.png"));
    assets.purge();
    // The sprite shows only "TE_0001.png", but one frame in use keeps the whole sheet.
    EXPECT_TRUE(assets.frames.find("TE_0007.png"));

    sprite.removeFromParent();
    tick();
    assets.purge();
    EXPECT_FALSE(assets.frames.find("TE_0007.png"));
    EXPECT_FALSE(assets.textures.has(rippleTexture));
    EXPECT_THAT(keptAtEachPurge, ElementsAre(true, false));
}

TEST_F(Resources, ASheetThatLayoutsNameGoesWithTheLastOfThemUnlessItWasAddedToo)
{
    constexpr std::string_view addedSheet = "res/animation/hit.plist";
    // Doubled braces are how `fmt::format` writes a single one, so the file reads {"sheets":
    // [...]} with the two paths filled in.
    folder.write("screen.json",
                 fmt::format(R"({{"sheets": ["{}", "{}"]}})", rippleSheet, addedSheet));
    assets.frames.addSheet(addedSheet);
    // Two layouts from one file hold its sheets separately, so the first can go without taking
    // them from the second.
    auto first = layouts.load("screen.json");
    auto second = layouts.load("screen.json");

    // A purge keeps a held sheet, though none of its frames is shown.
    assets.purge();
    EXPECT_TRUE(assets.frames.find("TE_0007.png"));
    first.reset();
    EXPECT_FALSE(assets.frames.releaseDue());
    EXPECT_TRUE(assets.frames.find("TE_0007.png"));

    // A frame that is shown does not stand in for a hold here: after the release the sheet's other
    // frames are gone, though this sprite keeps its own frame and the texture under it.
    Sprite shown(assets.frames.find("TE_0001.png"));
    second.reset();
    // Dropping the last hold only makes a release due; the sheet goes when `release` is called,
    // after which nothing is due.
    ASSERT_TRUE(assets.frames.releaseDue());
    assets.release();
    EXPECT_FALSE(assets.frames.releaseDue());
    EXPECT_FALSE(assets.frames.find("TE_0007.png"));
    // This sheet was named by the same layouts, but it was also added directly and so outlasts
    // them.
    EXPECT_TRUE(assets.frames.find("hit1.png"));
    // What is still shown keeps its texture, which goes at the next release after it.
    EXPECT_TRUE(assets.textures.has(rippleTexture));
    shown.setFrame(nullptr);
    assets.release();
    EXPECT_FALSE(assets.textures.has(rippleTexture));

    // Adding a held sheet, once or again, keeps it past its hold.
    SheetHold hold = assets.frames.hold(rippleSheet);
    assets.frames.addSheet(rippleSheet);
    assets.frames.addSheet(rippleSheet);
    hold.reset();
    assets.release();
    EXPECT_TRUE(assets.frames.find("TE_0007.png"));
}

TEST_F(Resources, ALayoutThatNamesAPageOfASharedSheetTakesOnlyThatPage)
{
    // The shared styles name the kit's sheet, whose HUD page the battle's HUD names.
    constexpr std::string_view kit = "res/cui/newui/tongyong.plist";
    constexpr std::string_view hudPage = "res/cui/newui/tongyong-hud.plist";
    constexpr std::string_view screensPage = "res/cui/newui/tongyong-screens.plist";
    folder.write("hud.json", fmt::format(R"({{"sheets": ["{}"]}})", hudPage));
    // This layout names no sheet of its own, so what it brings in comes from the shared styles.
    folder.write("screen.json", "{}");

    auto hud = layouts.load("hud.json");
    EXPECT_TRUE(assets.frames.hasSheet(hudPage));
    // Naming one page of the kit keeps the shared styles from bringing in the rest of it for this
    // layout.
    EXPECT_FALSE(assets.frames.hasSheet(screensPage));
    EXPECT_TRUE(assets.frames.find("panel_bar.png"));
    EXPECT_FALSE(assets.frames.find("panel.png"));

    // With both pages in, the HUD's frames are found on the other page too, so that a screen
    // draws all of its kit from one texture.
    auto screen = layouts.load("screen.json");
    EXPECT_TRUE(assets.frames.hasSheet(kit));
    EXPECT_EQ(assets.frames.find("panel_bar.png")->texture,
              assets.frames.find("panel.png")->texture);

    // With the screen gone, only the HUD's page is still held, and its frames must be found there
    // again instead of on the page that leaves.
    screen.reset();
    assets.release();
    EXPECT_FALSE(assets.frames.hasSheet(screensPage));
    EXPECT_TRUE(assets.frames.find("panel_bar.png"));
}

TEST_F(Resources, LabelsWrapBetweenWordsShrinkToFitAndReportGaps)
{
    for (const FontPtr& font :
         {assets.fonts.system(24), assets.fonts.bitmap("res/fonts/font.fnt")}) {
        const Size word = Label(font, "orbit").size();
        Label label(font, "orbit orbit\n\norbit");
        // A line of 1.7 words has room for one "orbit" but not for two. The text becomes "orbit",
        // "orbit", an empty line and "orbit", hence four lines, each no wider than a word.
        label.setWrapWidth(word.width * 1.7);
        EXPECT_DOUBLE_EQ(label.size().width, word.width);
        EXPECT_DOUBLE_EQ(label.size().height, 4 * word.height);

        // Half a word's width shrinks the wrapped label by half in both directions, so its four
        // lines are as high as two.
        label.setMaxWidth(word.width / 2);
        EXPECT_DOUBLE_EQ(label.size().height, 2 * word.height);

        log.errors.clear();
        // A character that the font lacks is replaced by "?", which gives both labels the same
        // size, and is reported by its code point. The "×" is in both fonts and causes no report.
        EXPECT_EQ(Label(font, "×星").size(), Label(font, "×?").size());
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("U+661F")));
    }
}

TEST_F(Resources, AnArmatureMirrorsHoldsAndReportsItsMovements)
{
    // The "hand" hangs from the "shoulder", and the mirrored shoulder draws it a second time on
    // the other side. "idle" has no tracks of its own and goes on from the pose in which "reach"
    // ends.
    folder.write("arm.json", R"({
        "name": "arm", "sheets": ["res/cui/newui/tongyong.plist"],
        "bones": [{"name": "shoulder", "pos": [100, 0], "mirror": true},
                  {"name": "hand", "parent": "shoulder", "pos": [0, 50], "frame": "panel.png"}],
        "movements": [
            {"name": "reach", "duration": 1,
             "tracks": {"shoulder": [{"t": 0, "rotation": 0}, {"t": 1, "rotation": 90}]}},
            {"name": "idle", "duration": 0.2, "loop": true, "from": "reach"}]})");
    auto& arm = scene().add<Armature>(assets.armature("arm.json"));
    arm.setPosition({300, 300});
    // The next movement is started from within the callback of the one that ended, which the
    // armature has to allow.
    arm.onMovementComplete([&](std::string_view movement) {
        heard.emplace_back(movement);
        arm.play(1);
    });

    arm.play(0);
    tick(20);
    // After 20 ticks, a third of a second, the shoulder has turned 30 of its 90 degrees. The hand
    // is then at x = 300 + 100 + 50 * sin 30° = 425.
    EXPECT_NEAR(centerOf(draw().quads()[0]).x, 425, 1e-3);
    tick(100);
    // The looping "idle" has run through several times by now, yet only "reach" is heard as
    // complete.
    EXPECT_THAT(heard, ElementsAre("reach"));
    // The full turn takes the hand's offset from (0, 50) to (50, 0), so it is at x = 300 + 100 +
    // 50 = 450, and its mirror image at 300 - 150 = 150. Both are still there during "idle".
    EXPECT_NEAR(length(centerOf(draw().quads()[0]) - Vec2{450, 300}), 0, 1e-3);
    EXPECT_NEAR(length(centerOf(draw().quads()[1]) - Vec2{150, 300}), 0, 1e-3);
}

TEST_F(Resources, AnArmatureReadAheadHasEveryPictureOfItsSheetsBeforeItsAnswer)
{
    // The enemies' sheet comes in five pages, each with a picture of its own.
    folder.write("craft.json", R"({
        "name": "craft", "sheets": ["res/enemy/plane.plist", "res/animation/TouchEffect.plist"],
        "bones": [{"name": "hull", "frame": "x22.png"}]})");
    assets.loadArmatureAsync("craft.json", says("read"));
    // The paths of the pictures are known before any of them is loaded: five from the pages of the
    // enemies' sheet and one from the other sheet.
    const auto pictures = [&] {
        std::vector<std::string> all = assets.frames.texturesOf("res/enemy/plane.plist");
        all.emplace_back(rippleTexture);
        return all;
    }();
    ASSERT_EQ(pictures.size(), 6U);
    EXPECT_TRUE(
        std::ranges::none_of(pictures, [&](const auto& p) { return assets.textures.has(p); }));
    tick();
    EXPECT_THAT(heard, ElementsAre("read"));
    EXPECT_TRUE(
        std::ranges::all_of(pictures, [&](const auto& p) { return assets.textures.has(p); }));
    EXPECT_TRUE(assets.armature("craft.json"));

    // A file that cannot be read answers at once, and is reported once, also by `armature`.
    assets.loadArmatureAsync("none.json", says("none"));
    EXPECT_THAT(heard, ElementsAre("read", "none"));
    EXPECT_FALSE(assets.armature("none.json"));
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("none.json")));
}

TEST_F(Resources, ABurstOfParticlesDiesOutAndAStreamGoesOn)
{
    auto& burst = scene().add<ParticleSystem>(assets.particles("res/cui/newui/starPartical.plist"));
    auto& stream = scene().add<ParticleSystem>(assets.particles("res/cui/newui/tip.plist"));
    tick(5);
    EXPECT_GT(burst.particleCount(), 0U);
    // Ten seconds are enough for the burst to stop and its last particles to die, while the stream
    // keeps making new ones.
    tick(10 * ticksPerSecond);
    EXPECT_EQ(burst.particleCount(), 0U);
    EXPECT_GT(stream.particleCount(), 0U);
}

TEST_F(Resources, APictureDecodedAheadGoesToItsFirstLoadUnlessAPurgeCameFirst)
{
    const ResourceReader reader(files, log);
    const auto decodedAhead = [&](const std::string& name) {
        savePng({2, 1, {1, 2, 3, 255, 4, 5, 6, 255}}, folder.path() / name);
        std::future<Image> image = decodeInBackground(reader, name);
        // Once it is decoded, the file goes, so that only the decoded picture is left.
        image.wait();
        std::filesystem::remove(folder.path() / name);
        assets.textures.expect(name, std::move(image));
    };
    decodedAhead("ahead.png");
    decodedAhead("forgotten.png");
    // There is no such file, so the background decoding fails. The failure is reported when the
    // picture is loaded, not when it is expected.
    assets.textures.expect("missing.png", decodeInBackground(reader, "missing.png"));

    // The file is already deleted, so this can succeed only with the picture that was decoded
    // ahead.
    const TexturePtr ahead = assets.textures.load("ahead.png");
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->width(), 2);
    EXPECT_FALSE(assets.textures.load("missing.png"));
    // The purge also forgets pictures that were expected but not yet loaded. The next load has to
    // turn to the file, which is gone, and so reports an error.
    assets.purge();
    EXPECT_FALSE(assets.textures.load("forgotten.png"));
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("missing.png"), StartsWith("forgotten.png")));
}

TEST_F(Resources, APicturesHeaderGivesTheSizeThatDecodingItDoes)
{
    int measured = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(programFolder() / "res")) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".png") && !name.ends_with(".jpg") && !name.ends_with(".ccz"))
            continue;
        // `files` takes paths relative to the program's folder, while the iterator gives them with
        // that folder in front.
        const std::string path = entry.path().lexically_relative(programFolder()).string();
        const std::string file = *files.read(path);
        const Image size = measureImage(file);
        const Image decoded = decodeImage(file);
        EXPECT_EQ(std::pair(size.width, size.height), std::pair(decoded.width, decoded.height))
            << path;
        // Measuring fills in the size and leaves the pixels out.
        EXPECT_TRUE(size.pixels.empty()) << path;
        ++measured;
    }
    // Guards against a loop that found few or no pictures and would therefore pass without
    // checking anything.
    EXPECT_GT(measured, 100);

    const std::string png = *files.read(std::string(rippleTexture));
    const std::string packed = *files.read("res/animation/hit.pvr.ccz");
    std::string wide = png;
    // The width of a PNG is four bytes, highest first, after the 8-byte signature and the 8 bytes
    // of chunk length and type. The explicit length of 4 keeps the zero bytes in the string. The
    // header's checksum no longer matches, yet the size is what must be reported.
    wide.replace(16, 4, std::string("\0\0\x40\0", 4)); // 16384 pixels wide
    // The PNG cut to 20 bytes ends right after its width, without a height. The JPEG has only its
    // start and end markers, so there is no frame to take a size from.
    for (const auto& [name, file, problem] : std::initializer_list<std::array<std::string, 3>>{
             {"words", "words", "not a picture"},
             {"a PNG cut short", png.substr(0, 20), "damaged"},
             {"a PNG too wide", wide, "1 to 4096"},
             {"a JPEG without a frame", std::string("\xff\xd8\xff\xd9", 4), "damaged"},
             {"a packed picture cut short", packed.substr(0, 30), "damaged"},
         }) {
        EXPECT_THAT([&] { measureImage(file); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(problem)))
            << name;
    }
    // Decoding refuses it as well, before the codec makes room for its pixels.
    EXPECT_THAT([&] { decodeImage(wide); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("1 to 4096")));
}

TEST_F(Resources, APictureThatIsOnlyMeasuredHasTheSizeOfItsWholeFile)
{
    // Measuring reads the start of a file, and the rest only when the start is not enough, as in a
    // JPEG whose frame comes after a long segment of other data.
    const std::string jpeg = *files.read("res/scenes/bg3.jpg");
    const std::string padding(6000, '\0');
    // The extra segment goes between the JPEG's two-byte start marker and the rest of the file.
    std::string padded = jpeg.substr(0, 2) + "\xff\xe1";
    // A JPEG segment's length counts its own two bytes and is stored high byte first: 6,000 + 2 =
    // 6,002, written as 0x17 0x72.
    padded += {static_cast<char>((padding.size() + 2) >> 8),
               static_cast<char>((padding.size() + 2) & 0xff)};
    padded += padding + jpeg.substr(2);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before anything loads it.
    std::ofstream(folder.path() / "padded.jpg", std::ios::binary) << padded;
    std::ofstream(folder.path() / "empty.png", std::ios::binary);

    assets.textures.readSizesOnly();
    for (const std::string_view path : std::initializer_list<std::string_view>{
             "res/scenes/bg3.jpg", "padded.jpg", rippleTexture, "res/animation/hit.pvr.ccz"}) {
        const TexturePtr texture = assets.textures.load(path);
        ASSERT_TRUE(texture) << path;
        const Image whole = measureImage(*files.read(path));
        EXPECT_EQ(std::pair(texture->width(), texture->height()),
                  std::pair(whole.width, whole.height))
            << path;
    }
    EXPECT_FALSE(assets.textures.load("empty.png"));
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("empty.png")));
}

namespace {

/// What a picture handed on in bands gave.
struct Bands final : RowSink {
    void start(const Image& size) override { started = size; }
    // Rows are appended in the order they come, so that the bands together can be compared with a
    // whole picture. `start` must have been called before, as the size of a row is taken from
    // `started`: 64 rows of 1,024 RGBA pixels are 262,144 bytes.
    void take(const Rows& rows) override
    {
        firsts.push_back(rows.first);
        const std::size_t bytes = bytesPerPixel(started->channels) * started->width * rows.count;
        pixels.insert(pixels.end(), rows.pixels, rows.pixels + bytes);
    }

    // Stays empty when the decoder returns the picture whole and does not use the sink.
    std::optional<Image> started;
    std::vector<int> firsts;
    std::vector<std::uint8_t> pixels;
};

} // namespace

TEST_F(Resources, APackedPictureThatNeedsEveryChannelIsHandedOnInBandsAsItDecodes)
{
    // Rows of 4,096 bytes come 64 to a band; the rows before the first that shows that every
    // channel is needed go together in the first band.
    constexpr int width = 1024;
    constexpr int height = 200;
    struct Case {
        std::string name;
        // A plain function pointer, so the patterns below must be lambdas without captures;
        // `height` can still be used in them because it is a constant.
        std::array<std::uint8_t, 4> (*pixelAt)(int x, int y);
        std::vector<int> firsts; ///< Of the bands; none when the picture comes whole.
        Channels channels;
    };
    // Bands end at multiples of 64 rows. With row 150 the first to need alpha, the first band runs
    // on to row 191 and the next starts at 192. When only row 199 shows colour, everything is in
    // one band. Pictures that turn out to need fewer channels have no bands at all.
    const std::vector<Case> cases{
        {"coloured and translucent throughout",
         [](int x, int y) {
             return std::array<std::uint8_t, 4>{std::uint8_t(x), 40, std::uint8_t(y),
                                                std::uint8_t(x / 4)};
         },
         {0, 64, 128, 192},
         Channels::rgba},
        {"opaque until row 150",
         [](int x, int y) {
             return std::array<std::uint8_t, 4>{std::uint8_t(x), 9, 90,
                                                std::uint8_t(y < 150 ? 255 : 128)};
         },
         {0, 192},
         Channels::rgba},
        {"grey until its last row",
         [](int x, int y) {
             return std::array<std::uint8_t, 4>{
                 std::uint8_t(x), std::uint8_t(y < height - 1 ? x : 0), std::uint8_t(x), 77};
         },
         {0},
         Channels::rgba},
        {"opaque",
         [](int x, int) {
             return std::array<std::uint8_t, 4>{std::uint8_t(x), 5, 6, 255};
         },
         {},
         Channels::rgb},
        {"grey and translucent",
         [](int x, int y) {
             return std::array<std::uint8_t, 4>{std::uint8_t(y), std::uint8_t(y), std::uint8_t(y),
                                                std::uint8_t(x)};
         },
         {},
         Channels::greyAlpha},
    };
    for (const Case& test : cases) {
        std::vector<std::uint8_t> straight;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto pixel = test.pixelAt(x, y);
                straight.insert(straight.end(), pixel.begin(), pixel.end());
            }
        }
        const std::string file = testing_support::packedPicture(width, height, straight);
        // The picture decoded in one go is the reference for both ways in which the banded decoder
        // may answer.
        const Image whole = decodeImage(file);
        Bands bands;
        const Image answer = decodeImageInBands(file, bands);

        EXPECT_EQ(whole.channels, test.channels) << test.name;
        EXPECT_EQ(std::pair(answer.width, answer.height), std::pair(width, height)) << test.name;
        EXPECT_EQ(bands.firsts, test.firsts) << test.name;
        // The pixels arrive by one way only: in the answer when there were no bands, or through
        // the sink, with the answer then giving just the size.
        if (test.firsts.empty()) {
            EXPECT_FALSE(bands.started) << test.name;
            EXPECT_EQ(answer.channels, whole.channels) << test.name;
            EXPECT_TRUE(answer.pixels == whole.pixels) << test.name;
        } else {
            ASSERT_TRUE(bands.started) << test.name;
            EXPECT_EQ(bands.started->channels, Channels::rgba) << test.name;
            EXPECT_TRUE(answer.pixels.empty()) << test.name;
            EXPECT_TRUE(bands.pixels == whole.pixels) << test.name;
        }
    }

    // Coloured and translucent, so that its first bands are handed on before the fault is met.
    std::vector<std::uint8_t> straight(4 * width * height);
    // As 251 is not a multiple of 4, the four channels of a pixel differ and the pattern shifts
    // from pixel to pixel, so colour and alpha are both needed from the first row.
    for (std::size_t i = 0; i < straight.size(); ++i)
        straight[i] = static_cast<std::uint8_t>(i % 251);
    const std::string sound = testing_support::packedPicture(width, height, straight);
    for (const auto& [name, file] : std::initializer_list<std::pair<std::string, std::string>>{
             {"cut short", sound.substr(0, sound.size() / 2)},
             {"longer than it says",
              testing_support::packedPicture(width, height, straight, "more")},
         }) {
        // Both decoders must refuse the file. In bands, the exception can come after rows have
        // been handed on, so a sink may be left with part of a picture.
        for (const bool inBands : {false, true}) {
            Bands bands;
            EXPECT_THAT([&] { inBands ? decodeImageInBands(file, bands) : decodeImage(file); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr("damaged")))
                << name << (inBands ? ", in bands" : "");
        }
    }
}
