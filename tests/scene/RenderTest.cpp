#include "engine/gfx/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "scene/Stage.h"
#include "support/DriverAllocations.h"

using namespace engine;

namespace {

constexpr Color red{200, 0, 0};
constexpr Color blue{0, 0, 200};
constexpr Color black{0, 0, 0};

std::unique_ptr<Node> box(Color color, const Rect& rect)
{
    auto node = std::make_unique<ColorLayer>(color, opaque, rect.size());
    node->setPosition({rect.x, rect.y});
    return node;
}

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
        sprite.setAdditive(i % 3 == 0);
        sprite.setGrey(i == 50);
        sprite.setPosition({i < 90 ? 300 : -300, 300});
    }
    EXPECT_EQ(draw().batches().size(), 3U);
    EXPECT_EQ(draw().quads().size(), 90U);
}

TEST_F(Rendering, MasksClipsBlendingAndGreyReachThePixels)
{
    using Shows = ClippingNode::Shows;
    Node& inside = scene().add<ClippingNode>(box({}, {0, 0, 100, 100}), Shows::inside);
    inside.add<ClippingNode>(box({}, {40, 40, 20, 20}), Shows::outside)
        .addChild(box(red, {0, 0, 640, 960}));

    Node& window = scene().addChild(box(black, {200, 0, 100, 100}));
    window.setClipsChildren(true);
    window.addChild(box(red, {50, 0, 200, 100}));
    window.addChild(box(blue, {70, 0, 200, 100})).setAdditive(true);
    scene().addChild(box(red, {400, 0, 100, 100})).setGrey(true);

    [[maybe_unused]] const testing_support::DriverAllocations driver;
    const Viewport whole{0, 0, 640, 960};
    const Window screen({.size = WindowSize{whole.width, whole.height}, .offscreen = true});
    Renderer renderer(files, log, {"res/cui/newui/gray.vsh", "res/cui/newui/gray.fsh"});
    renderer.render(draw(), whole);
    const Image image = Renderer::capture(whole);

    for (auto [x, color] : {std::pair{20, red},
                            {50, black},
                            {120, black},
                            {260, red},
                            {290, {200, 0, 200}},
                            {310, black},
                            {450, {60, 60, 60}}})
        EXPECT_EQ(colorAt(image, x, 50), color) << "at x " << x;
}
