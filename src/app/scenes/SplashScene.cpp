/*
 * Shows the start picture with a loading bar, loads what the hub needs behind it, and turns into a
 * start screen that waits for a touch. The constructor builds the picture, a hidden prompt and the
 * bar, then counts the launch. Half a second later `startPreload` does the slow work and hands
 * `awaitTap` to the preloader as its callback. The touch listener is set only there, so a touch
 * cannot leave the splash before the sheets are in.
 */
#include "app/scenes/SplashScene.h"

#include "app/scenes/SheetPreloader.h"
#include "config/Analytics.h"
#include "config/Images.h"
#include "config/Keys.h"
#include "engine/scene/Actions.h"

#include <climits>

namespace orbilune {

using namespace engine;

namespace {

constexpr std::string_view loadingSheet = "res/cui/newui/kaishiloading.plist";
constexpr std::string_view loadingTexture = "res/cui/newui/kaishiloading.png";
constexpr std::string_view promptPicture = "res/bg/splashStart.png";
constexpr Seconds preloadDelay = 0.5s;
constexpr double barHeight = 106;
constexpr std::size_t mostDots = 4;
constexpr double dotSpacing = 15;

// The dots run from one to four and start again: the fifth call finds four children, clears them
// and adds the first anew. Each dot's x comes from the count before it, so they stand 0, 15, 30
// and 45 past the icon's width.
void addDot(Sprite& icon, const Display& display)
{
    if (icon.children().size() == mostDots)
        icon.removeAllChildren();
    const double x = icon.size().width + static_cast<double>(icon.children().size()) * dotSpacing;
    icon.addChild(display.newSprite("#ksPic4.png", {x, 15}));
}

} // namespace

const std::array<std::string_view, 2> SplashLayer::firstPictures{GAME_IMAGE::SPLASH_IMAGE,
                                                                 loadingTexture};

SplashScene::SplashScene(Game& game) : Layer(game)
{
    setName("splash");
    add<SplashLayer>(game);
}

SplashLayer::SplashLayer(Game& game) : Layer(game)
{
    game_.audio.playBGMusic(GAME_SOUND::MENU_BG, AudioUtil::Repeat::loop);
    // The bar and its icon take their frames by name, so the sheet is added before they are built.
    game_.display.addSpriteFramesWithFile(loadingSheet, loadingTexture);
    addPicture();
    prompt_ = &addPrompt();
    loadingBar_ = &addLoadingBar();
    countLaunch();
    after(preloadDelay, [this] { startPreload(); });
}

void SplashLayer::addPicture()
{
    const Display& display = game_.display;
    addChild(display.newSprite(GAME_IMAGE::SPLASH_IMAGE, {display.cx, display.height}))
        .setAnchor(anchors::top);
}

Sprite& SplashLayer::addPrompt()
{
    // Its picture is read when it is shown, so that the first frame does not wait for it.
    Sprite& prompt = addChild(Display::newSprite(FramePtr{}, {game_.display.cx, 100}));
    prompt.setVisible(false);
    prompt.runAction(forever(sequence(scaleTo(0.4s, 1.1), scaleTo(0.4s, 1))));
    return prompt;
}

Node& SplashLayer::addLoadingBar()
{
    const Display& display = game_.display;
    Node& bar = add<NineSlice>(display.newSpriteFrame("ksPic3.png"), Rect{10, 0, 56, barHeight});
    bar.setSize({display.width, barHeight});
    bar.setAnchor(anchors::bottom);
    bar.setPosition({display.cx, 20});

    Sprite& icon = bar.addChild(display.newSprite("#ksPic1.png", {display.cx - 20, barHeight / 2}));
    icon.every(0.1s, [&icon, &display] { addDot(icon, display); });
    return bar;
}

void SplashLayer::countLaunch()
{
    KeyValueStore& store = game_.store;
    store.setBool(GAME_KEY::IS_ONCE_GAME, true);
    // Held at INT_MAX - 1 before the addition, so a full counter stays at INT_MAX and does not
    // overflow.
    store.setInt(GAME_KEY::PLAY_GAME_TIME,
                 std::min(store.getInt(GAME_KEY::PLAY_GAME_TIME), INT_MAX - 1) + 1);
}

void SplashLayer::startPreload()
{
    // The count of launches is written here and not as it is made: a write waits for the disk,
    // and the first frame should not.
    game_.store.flush();
    game_.dataUser();
    add<SheetPreloader>(game_, [this] { awaitTap(); });
}

void SplashLayer::awaitTap()
{
    prompt_->setFrame(game_.display.imageFrame(promptPicture));
    prompt_->setVisible(true);
    loadingBar_->setVisible(false);
    setName("start");
    setTouchListener({.began = [this](const Touch&) {
        if (game_.isStepPending(GAME_KEY::FIGHTING_GUIDE))
            game_.app.analyticsEvent(ANALYTICS_EVENT_ID::EVENT_STEP, 0);
        game_.app.enterIndexScene();
    }});
}

} // namespace orbilune
