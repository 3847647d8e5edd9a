/*
 * Checks what is drawn, both as a list of batches and as pixels read back from an offscreen
 * window. A typical test fills the scene, turns it into a draw list with draw(), renders that and
 * compares single pixels or two whole captures. The window must exist before the renderer, and
 * pictures are served through the renderer before they are used and released before it goes.
 * Several tests draw the same content in a plain and in an optimised way, to prove that cutting
 * frames, hiding covered background or loading kept shaders leaves the picture unchanged.
 */
#include "engine/gfx/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "scene/Stage.h"
#include "support/DriverAllocations.h"
#include "support/PackedPicture.h"

#include <filesystem>
#include <fstream>
#include <tuple>

using namespace engine;

namespace {

constexpr Color red{200, 0, 0};
constexpr Color blue{0, 0, 200};
constexpr Color black{0, 0, 0};

// The box is returned without a parent, so that a test can place it in the scene, inside a clipped
// node or in a mask.
std::unique_ptr<Node> box(Color color, const Rect& rect)
{
    auto node = std::make_unique<ColorLayer>(color, opaque, rect.size());
    node->setPosition({rect.x, rect.y});
    return node;
}

// Takes y from the bottom, as the scene does, while the image stores its top row first. In an
// image 960 high, y 50 is row 960 - 1 - 50 = 909. Works on four bytes a pixel and drops the alpha.
Color colorAt(const Image& image, int x, int y)
{
    const std::uint8_t* pixel = &image.pixels[((image.height - 1 - y) * image.width + x) * 4];
    return {pixel[0], pixel[1], pixel[2]};
}

using Rendering = Stage;

} // namespace

TEST_F(Rendering, BatchesBreakOnlyWhereTheStateChanges)
{
    assets.frames.addSheet("res/animation/TouchEffect.plist");
    for (int i = 0; i < 100; ++i) {
        Node& sprite =
            scene().add<Sprite>(assets.frames.find(i % 2 ? "TE_0001.png" : "TE_0002.png"));
        // Neither additive blending nor the change between two frames of one sheet may break a
        // batch.
        sprite.setAdditive(i % 3 == 0);
        // The grey sprite needs a batch of its own, which splits the rest into 0 to 49 and 51 to
        // 89: three batches in all.
        sprite.setGrey(i == 50);
        // The last ten lie outside the view and must yield no quads.
        sprite.setPosition({i < 90 ? 300 : -300, 300});
    }
    EXPECT_EQ(draw().batches().size(), 3U);
    EXPECT_EQ(draw().quads().size(), 90U);
}

TEST_F(Rendering, MasksClipsBlendingAndGreyReachThePixels)
{
    using Shows = ClippingNode::Shows;
    Node& inside = scene().add<ClippingNode>(box({}, {0, 0, 100, 100}), Shows::inside);
    // The inner mask cuts a hole from 40 to 60 out of the outer one, so x 20 shows red, and x 50
    // and x 120 stay black.
    inside.add<ClippingNode>(box({}, {40, 40, 20, 20}), Shows::outside)
        .addChild(box(red, {0, 0, 640, 960}));

    Node& window = scene().addChild(box(black, {200, 0, 100, 100}));
    // The window ends at x 300, although its children reach further. That is why x 310 is black.
    window.setClipsChildren(true);
    window.addChild(box(red, {50, 0, 200, 100}));
    // Starts at x 270 and adds to the red below it, so x 290 shows (200, 0, 200).
    window.addChild(box(blue, {70, 0, 200, 100})).setAdditive(true);
    scene().addChild(box(red, {400, 0, 100, 100})).setGrey(true);

    // Declared before the window and the renderer, so it is destroyed after both.
    [[maybe_unused]] const testing_support::DriverAllocations driver;
    const Viewport whole{0, 0, 640, 960};
    const Window screen({.size = WindowSize{whole.width, whole.height}, .offscreen = true});
    Renderer renderer(files, log, {"res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh"});
    renderer.render(draw(), whole, {whole.width, whole.height});
    const Image image = Renderer::capture(whole);

    // All samples lie at y 50. The grey box turns a red of 200 into 60 in each channel.
    for (auto [x, color] : {std::pair{20, red},
                            {50, black},
                            {120, black},
                            {260, red},
                            {290, {200, 0, 200}},
                            {310, black},
                            {450, {60, 60, 60}}})
        EXPECT_EQ(colorAt(image, x, 50), color) << "at x " << x;
}

namespace {

/// A picture of straight RGBA pixels, top row first, written where the stage finds it.
struct Fixture {
    std::string name;
    int width;
    std::vector<std::uint8_t> straight;
    Channels channels;
};

// Gives the colour that a straight pixel should have once it is multiplied by its alpha. Adding
// 127 before the division rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) /
// 255 = 100. An alpha of 0 leaves no colour.
std::array<std::uint8_t, 4> premultiplied(const std::uint8_t* straight)
{
    const auto times = [&](int channel) {
        return static_cast<std::uint8_t>((straight[channel] * straight[3] + 127) / 255);
    };
    return {times(0), times(1), times(2), straight[3]};
}

} // namespace

TEST_F(Rendering, PicturesLoseNoChannelThatTheyUseAndDrawAsTheyWere)
{
    // Three pixels a row, so that rows of three or two bytes a pixel do not end on a multiple of
    // four bytes.
    const std::vector<Fixture> fixtures{
        {"opaque.png",
         3,
         {255, 0,  0,  255, 0,  255, 0,  255, 0,  0,  255, 255, //
          10,  20, 30, 255, 40, 50,  60, 255, 70, 80, 90,  255},
         Channels::rgb},
        {"grey.png",
         3,
         {200, 200, 200, 128, 0,   0,   0,   0, 255, 255, 255, 255, //
          90,  90,  90,  30,  255, 255, 255, 1, 17,  17,  17,  200},
         Channels::greyAlpha},
        {"coloured.png",
         3,
         {255, 0, 0, 128, 200, 200, 200, 128, 0,  0,  0,  0, //
          9,   9, 9, 255, 255, 255, 255, 255, 30, 60, 90, 255},
         Channels::rgba},
        // Handed to the driver a band of rows at a time, as it is inflated.
        {"coloured.pvr.ccz",
         3,
         {255, 0, 0, 128, 200, 200, 200, 128, 0,  0,  0,  0, //
          9,   9, 9, 255, 255, 255, 255, 255, 30, 60, 90, 255},
         Channels::rgba},
    };
    for (const Fixture& fixture : fixtures) {
        // 24 bytes / 4 / 3 pixels a row gives 2 rows.
        const int height = static_cast<int>(fixture.straight.size()) / 4 / fixture.width;
        if (fixture.name.ends_with(".ccz"))
            std::ofstream(folder.path() / fixture.name, std::ios::binary)
                << testing_support::packedPicture(fixture.width, height, fixture.straight);
        else
            savePng({fixture.width, height, fixture.straight}, folder.path() / fixture.name);
    }

    const Viewport whole{0, 0, 640, 960};
    [[maybe_unused]] const testing_support::DriverAllocations driver;
    const Window screen({.size = WindowSize{whole.width, whole.height}, .offscreen = true});
    Renderer renderer(files, log, {"res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh"});
    // Comes before the first picture is asked for. The matching leave() is called while the window
    // and renderer still stand, because the textures belong to the stage and outlive them.
    renderer.serve(assets.textures);
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        const Fixture& fixture = fixtures[i];
        const FramePtr frame = assets.frames.image(fixture.name);
        ASSERT_TRUE(frame);
        // A picture counts as opaque only if it is kept without alpha, which later decides whether
        // it is blended.
        EXPECT_EQ(frame->texture->opaque(), fixture.channels == Channels::rgb) << fixture.name;
        Node& sprite = scene().add<Sprite>(frame);
        sprite.setAnchor({0, 0});
        // Whole positions and no scaling put each picture pixel on exactly one screen pixel. Steps
        // of 10 keep the pictures, 3 wide, apart.
        sprite.setPosition({10.0 + 10 * static_cast<double>(i), 10});
    }
    // The first frame and those after it draw with other shaders.
    renderer.render(draw(), whole, {whole.width, whole.height});
    // Captured before the second render, which would otherwise replace it.
    const Image firstImage = Renderer::capture(whole);
    renderer.render(draw(), whole, {whole.width, whole.height});
    Renderer::leave(assets.textures);
    const Image laterImage = Renderer::capture(whole);

    for (const Image* image : {&firstImage, &laterImage}) {
        for (std::size_t i = 0; i < fixtures.size(); ++i) {
            const Fixture& fixture = fixtures[i];
            const int height = static_cast<int>(fixture.straight.size()) / 4 / fixture.width;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < fixture.width; ++x) {
                    const auto wanted =
                        premultiplied(&fixture.straight[(y * fixture.width + x) * 4]);
                    const int atX = 10 + 10 * static_cast<int>(i) + x;
                    // Turns a picture row, counted from the top, into an image row. The picture
                    // stands at y 10, so row 0 of 2 lies at 10 + 2 - 1 - 0 = 11 from the bottom,
                    // which is row 948 of 960.
                    const std::uint8_t* shown =
                        &image->pixels[((image->height - 1 - (10 + height - 1 - y)) * image->width +
                                        atX) *
                                       4];
                    // Over black, a premultiplied colour shows as it is.
                    EXPECT_EQ((std::array{shown[0], shown[1], shown[2]}),
                              (std::array{wanted[0], wanted[1], wanted[2]}))
                        << fixture.name << " at " << x << ", " << y
                        << (image == &firstImage ? ", first frame" : "");
                }
            }
        }
    }

    // A photograph needs no alpha, and is kept in three bytes a pixel.
    const Image photo = decodeImage(*files.read("res/scenes/bg1.jpg"));
    EXPECT_EQ(photo.channels, Channels::rgb);
    EXPECT_EQ(photo.pixels.size(), static_cast<std::size_t>(photo.width) * photo.height * 3);
}

// Quads that are neither tinted nor faded draw with a shader that ignores their colour, so one
// tinted quad in a batch must keep the whole batch on the other.
TEST_F(Rendering, TintedAndFadedPicturesKeepTheirColourBesidePlainOnes)
{
    // A single pixel scaled by 10 gives an even square that can be sampled in its middle.
    savePng({1, 1, {200, 100, 50, 255}}, folder.path() / "dot.png");
    const Viewport whole{0, 0, 640, 960};
    [[maybe_unused]] const testing_support::DriverAllocations driver;
    const Window screen({.size = WindowSize{whole.width, whole.height}, .offscreen = true});
    Renderer renderer(files, log, {"res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh"});
    renderer.serve(assets.textures);
    const auto dot = [&](double x) -> Node& {
        Node& sprite = scene().add<Sprite>(assets.frames.image("dot.png"));
        sprite.setAnchor({0, 0});
        sprite.setScale(10);
        sprite.setPosition({x, 10});
        return sprite;
    };
    dot(0);
    // The tint multiplies each channel, so it removes the green and keeps the rest: (200, 0, 50).
    dot(20).setColor({255, 0, 255});
    // Over black, half opacity halves each channel: (100, 50, 25).
    dot(40).setOpacity(opaque / 2);
    // Only the second frame is captured, because the first draws with other shaders than those
    // after it.
    for (int frame = 0; frame < 2; ++frame)
        renderer.render(draw(), whole, {whole.width, whole.height});
    Renderer::leave(assets.textures);
    const Image image = Renderer::capture(whole);

    for (auto [x, color] :
         {std::pair{5, Color{200, 100, 50}}, {25, {200, 0, 50}}, {45, {100, 50, 25}}})
        EXPECT_EQ(colorAt(image, x, 15), color) << "at x " << x;
}

TEST(DrawListTest, OnlyUnfadedOpaquePicturesAndColoursGoUnblended)
{
    const auto opaquePicture =
        SpriteFrame::whole(std::make_shared<Texture>(Image{1, 1, {9, 9, 9}, Channels::rgb}));
    // The only pixel is fully opaque, but the format has an alpha channel. The format alone
    // decides, so this picture is still blended.
    const auto clearPicture =
        SpriteFrame::whole(std::make_shared<Texture>(Image{1, 1, {9, 9, 9, 255}, Channels::rgba}));
    const struct {
        // Null stands for a plain rectangle, which is drawn with addRect() instead of addFrame().
        const SpriteFrame* frame;
        Paint paint;
        bool opaque;
    } cases[]{
        {&opaquePicture, {}, true},
        {&opaquePicture, {.opacity = 0.99}, false},
        {nullptr, {}, true},
        {&opaquePicture, {.additive = true}, false},
        {&clearPicture, {}, false},
        {nullptr, {}, true},
        {nullptr, {.opacity = 0.5}, false},
    };
    // Each case differs from the one before, so that each starts a batch.
    DrawList list;
    list.begin({100, 100});
    for (const auto& each : cases) {
        if (each.frame)
            list.addFrame({}, *each.frame, each.paint);
        else
            list.addRect({}, {0, 0, 10, 10}, each.paint);
    }
    // Stops the test on a wrong count, as the loop below indexes the batches by case.
    ASSERT_EQ(list.batches().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(list.batches()[i].state.opaque, cases[i].opaque) << "case " << i;
}

TEST_F(Rendering, APictureThatCoversTheViewLeavesTheBarsBesideItBlack)
{
    const Viewport whole{0, 0, 640, 960};
    [[maybe_unused]] const testing_support::DriverAllocations driver;
    const Window screen({.size = WindowSize{whole.width, whole.height}, .offscreen = true});
    Renderer renderer(files, log, {"res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh"});
    Node& cover = scene().addChild(box(red, {0, 0, 640, 960}));
    // Fills the whole window with red first, so that anything left uncleared by the next frame
    // would show in the bars.
    renderer.render(draw(), whole, {whole.width, whole.height});

    cover.removeFromParent();
    scene().addChild(box(blue, {0, 0, 640, 960}));
    // The view now spans y 100 to 860. The samples at 50 and 910 lie in the bars and the one at
    // 500 inside.
    const Viewport letterboxed{0, 100, 640, 760};
    renderer.render(draw(), letterboxed, {whole.width, whole.height});
    // Captures the whole window and not just the letterboxed view, as the bars are what matters.
    const Image image = Renderer::capture(whole);
    for (auto [y, color] : {std::pair{50, black}, {500, blue}, {910, black}})
        EXPECT_EQ(colorAt(image, 320, y), color) << "at y " << y;
}

// The window has no stencil buffer, so a frame with masks is drawn aside and then shown.
TEST_F(Rendering, AFrameWithMasksKeepsItsBarsAndLeavesNothingToTheNextFrame)
{
    const WindowSize size{640, 960};
    const Viewport letterboxed{0, 100, 640, 760};
    [[maybe_unused]] const testing_support::DriverAllocations driver;
    const Window screen({.size = size, .offscreen = true});
    Renderer renderer(files, log, {"res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh"});
    // The mask lets only the left half through, so the red box shows at x 100 but not at x 450.
    Node& masked =
        scene().add<ClippingNode>(box({}, {0, 0, 320, 960}), ClippingNode::Shows::inside);
    masked.addChild(box(red, {0, 0, 640, 960}));
    renderer.render(draw(), letterboxed, size);
    const Image maskedImage = Renderer::capture({0, 0, size.width, size.height});

    masked.removeFromParent();
    tick();
    scene().addChild(box(blue, {400, 0, 100, 960}));
    // Drawn without masks. At x 100 the red of the frame before must be gone, and the bar at y 910
    // must be black in both frames.
    renderer.render(draw(), letterboxed, size);
    const Image nextImage = Renderer::capture({0, 0, size.width, size.height});

    for (auto [x, y, inMasked, inNext] : {std::tuple{100, 50, black, black},
                                          {100, 500, red, black},
                                          {450, 500, black, blue},
                                          {450, 910, black, black}}) {
        EXPECT_EQ(colorAt(maskedImage, x, y), inMasked) << "masked, at " << x << ", " << y;
        EXPECT_EQ(colorAt(nextImage, x, y), inNext) << "next, at " << x << ", " << y;
    }
}

TEST_F(Rendering, AFrameCutIntoPartsDrawsAsTheWholeFrameDid)
{
    // The middle plane of a battle: wide stretches of it are clear and others opaque.
    assets.frames.addSheet("res/scenes/fg7.plist");
    const FramePtr cut = assets.frames.find("mg_1.png");
    ASSERT_TRUE(cut);
    double opaqueArea = 0;
    double blendedArea = 0;
    // Sums up the opaque and the blended parts separately. More than a tenth of the frame must be
    // opaque, and both together must cover less than half, or cutting it would save little.
    for (const FramePart& part : cut->parts)
        (part.opaque ? opaqueArea : blendedArea) +=
            (part.to.x - part.from.x) * (part.to.y - part.from.y);
    const double wholeArea = cut->inked.width * cut->inked.height;
    EXPECT_GT(opaqueArea, 0.1 * wholeArea);
    EXPECT_LT(opaqueArea + blendedArea, 0.5 * wholeArea);
    // A copy of the frame that loses its parts is drawn as a whole and serves as the reference.
    // The copy leaves the frame in the assets as it is.
    auto whole = std::make_shared<SpriteFrame>(*cut);
    whole->parts.clear();

    const Viewport view{0, 0, 640, 960};
    [[maybe_unused]] const testing_support::DriverAllocations driver;
    const Window screen({.size = WindowSize{view.width, view.height}, .offscreen = true});
    Renderer renderer(files, log, {"res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh"});
    struct Way {
        Vec2 scale;
        double degrees;
        double opacity;      ///< 0 to 255
        std::size_t batches; ///< Of the frame in parts.
    };
    // The backdrop, then the opaque parts unless the frame is faded, then the others. A turned
    // frame is drawn whole, and so is one that is small on the screen.
    for (const Way way : {Way{{2, 2}, 0, 255, 3},
                          {{2.0125, 2}, 0, 255, 3},
                          {{-1.3, 1.3}, 0, 255, 3},
                          {{1.3, 1.3}, 17, 255, 2},
                          {{0.5, 0.5}, 0, 255, 2},
                          {{2, 2}, 0, 128, 2}}) {
        // Builds the scene anew for each shot, so that two shots differ only in the frame they are
        // given.
        const auto shot = [&](const FramePtr& frame) {
            scene().removeAllChildren();
            // A coloured backdrop shows errors in blending that black would hide.
            scene().addChild(box({40, 90, 160}, {0, 0, 640, 960}));
            Sprite& sprite = scene().add<Sprite>(frame);
            // The position is off the pixel grid on purpose, so the edges between parts fall
            // inside pixels.
            sprite.setPosition({300.3, 500.6});
            sprite.setScale(way.scale);
            sprite.setRotation(way.degrees);
            sprite.setOpacity(way.opacity);
            tick();
            renderer.render(draw(), view, {view.width, view.height});
            return Renderer::capture(view);
        };
        const Image expected = shot(whole);
        // Must be the second shot: the scene then still holds the frame in parts, and the next
        // line counts its batches.
        const Image drawn = shot(cut);
        EXPECT_EQ(draw().batches().size(), way.batches) << "at scale " << way.scale.x;
        // Where the scale is not a power of two, a sample beside an edge between parts may round
        // the other way.
        const bool exact = way.scale.x == 2 && way.scale.y == 2;
        int largestChange = 0;
        // The bytes are promoted to int before the subtraction, so a negative difference does not
        // wrap around.
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i)
            largestChange = std::max(largestChange, std::abs(drawn.pixels[i] - expected.pixels[i]));
        EXPECT_LE(largestChange, exact ? 0 : 1)
            << "at scale " << way.scale.x << ", turned " << way.degrees;
    }
}

TEST_F(Rendering, WhatAnOpaquePictureHidesOfTheBackgroundIsNotDrawn)
{
    const FramePtr backdrop = assets.frames.image("res/scenes/bg7.jpg");
    ASSERT_TRUE(backdrop);
    Sprite& back = scene().add<Sprite>(backdrop);
    back.setAnchor({0, 0});
    // The uneven scale puts the edges of the picture's pixels off those of the screen, where a cut
    // could shift the sampling.
    back.setScale({1.0125, 1});
    assets.frames.addSheet("res/animation/TouchEffect.plist");
    scene().add<Sprite>(assets.frames.find("TE_0001.png")).setPosition({300, 300});
    // The edges lie at fractions of a pixel, so cutting away too much behind them would leave a
    // visible line.
    scene().addChild(box(red, {100.5, 200.25, 300, 400}));
    scene().addChild(box(blue, {0, 700, 20, 20})); // too small to be cut out
    Node& mirrored = scene().add<Sprite>(backdrop);
    mirrored.setAnchor({0, 0});
    mirrored.setPosition({640, 0});
    // The negative scale makes the picture reach to the left from x 640. It lies on top as an
    // opaque, mirrored cover.
    mirrored.setScale({-0.5, 0.25});
    tick();

    const Viewport view{0, 0, 640, 960};
    [[maybe_unused]] const testing_support::DriverAllocations driver;
    const Window screen({.size = WindowSize{view.width, view.height}, .offscreen = true});
    Renderer renderer(files, log, {"res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh"});
    // The scene is drawn straight into this list, which gives the uncut picture to compare with
    // the list from draw().
    DrawList whole;
    whole.begin(visible);
    scene().draw(whole, {});
    renderer.render(whole, view, {view.width, view.height});
    const Image expected = Renderer::capture(view);

    const DrawList& cut = draw();
    EXPECT_TRUE(cut.coversVisibleArea());
    // More than one quad in the first batch shows that the backdrop was split around what covers
    // it.
    EXPECT_GT(cut.batches().front().quadCount, 1U);
    renderer.render(cut, view, {view.width, view.height});
    const Image drawn = Renderer::capture(view);
    int largestChange = 0;
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i)
        largestChange = std::max(largestChange, std::abs(drawn.pixels[i] - expected.pixels[i]));
    // Allows one step of rounding, since the cut background is sampled through other quads.
    EXPECT_LE(largestChange, 1);
}

TEST_F(Rendering, TilesThatMeetCoverTheScreenOnlyWithoutAGap)
{
    struct Tiling {
        double seam;    ///< Where the lower tile ends.
        double upperAt; ///< Where the upper one begins.
        bool covers;
    };
    for (const Tiling tiling :
         {Tiling{500.25, 500.25, true}, {600, 400, true}, {500, 500.5, false}, {960, 960, true}}) {
        scene().removeAllChildren();
        scene().addChild(box(red, {0, 0, 640, tiling.seam}));
        scene().addChild(box(blue, {0, tiling.upperAt, 640, 960 - tiling.upperAt}));
        tick();
        EXPECT_EQ(draw().coversVisibleArea(), tiling.covers) << "seam at " << tiling.seam;
    }
}

TEST_F(Rendering, ShaderProgramsAreKeptAndLinkedFromTheirBinariesAtTheNextStart)
{
    scene().addChild(box(red, {0, 0, 100, 100}));
    // The grey box makes the renderer use its second program, so that two binaries can be kept.
    scene().addChild(box(blue, {200, 0, 100, 100})).setGrey(true);
    const std::filesystem::path kept = folder.path() / "shaders";
    // Answers an empty list while the folder does not exist, since a directory iterator would
    // throw on it.
    const auto keptFiles = [&] {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(kept))
            for (const auto& entry : std::filesystem::directory_iterator(kept))
                files.push_back(entry.path());
        return files;
    };

    const Viewport whole{0, 0, 640, 960};
    [[maybe_unused]] const testing_support::DriverAllocations driver;
    const Window screen({.size = WindowSize{whole.width, whole.height}, .offscreen = true});
    const ShaderFiles grey{"res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh"};
    const auto drawn = [&](Renderer& renderer) {
        renderer.render(draw(), whole, {whole.width, whole.height});
        return Renderer::capture(whole).pixels;
    };

    std::vector<std::uint8_t> compiled;
    {
        // Each renderer lives in a block of its own and is gone before the next is made, which
        // stands for a new start of the game.
        Renderer renderer(files, log, grey, kept);
        // Drawing compiles the programs but writes nothing; only keepNewPrograms() does.
        compiled = drawn(renderer);
        EXPECT_TRUE(keptFiles().empty()) << "written before it was asked to";
        renderer.keepNewPrograms();
    }
    const std::vector<std::filesystem::path> binaries = keptFiles();
    ASSERT_EQ(binaries.size(), 2U) << "the sprite shader and the grey one";

    {
        Renderer renderer(files, log, grey, kept);
        EXPECT_EQ(drawn(renderer), compiled);
        // Both came from their binaries, so there is nothing new to keep.
        std::filesystem::remove_all(kept);
        // With the folder deleted, a program compiled in this round would be written again. That
        // none appears proves that both were loaded.
        renderer.keepNewPrograms();
        EXPECT_TRUE(keptFiles().empty());
    }

    // A binary that the driver refuses, such as one of another driver, is compiled afresh.
    {
        // The folder is empty now, so this renderer has to compile both programs and writes them
        // anew for the next step.
        Renderer renderer(files, log, grey, kept);
        drawn(renderer);
        renderer.keepNewPrograms();
    }
    for (const std::filesystem::path& binary : keptFiles())
        std::ofstream(binary, std::ios::binary) << "not a program of this driver";
    {
        Renderer renderer(files, log, grey, kept);
        // The spoiled files must lead to the same picture as the first compilation.
        EXPECT_EQ(drawn(renderer), compiled);
        renderer.keepNewPrograms();
    }
    // The text written above is only 28 bytes long, so a larger file shows that a real program has
    // replaced it.
    for (const std::filesystem::path& binary : keptFiles())
        EXPECT_GT(std::filesystem::file_size(binary), 100U) << binary;
    EXPECT_EQ(keptFiles().size(), 2U);
    // A refused binary is an expected case and must not be logged as an error.
    EXPECT_THAT(log.errors, testing::IsEmpty());
}
