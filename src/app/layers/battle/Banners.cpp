/*
 * Builds the announcements of a battle as nodes that already carry their actions, so that the
 * caller has only to add the returned node to the scene. The rising and pick-up banners, the
 * bomb's flash and the victory banner remove themselves as the last step of their action
 * sequences. The two verdicts share a base node and a closing blink, which hands control back
 * through `done`. The flash looks its frames up by name while it runs; `readBombNova` brings their
 * sheets in page by page, each finished page starting the next.
 */
#include "app/layers/battle/Banners.h"

#include "app/Game.h"
#include "config/Images.h"
#include "engine/scene/Actions.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

// The values serve as signs that mirror a wing's turn: `side * 20` is -20 on the left and 20 on
// the right.
enum Side { left = -1, right = 1 };

/// The crest of a verdict stands at this node's origin, and the word sinks from there.
std::unique_ptr<Node> newVerdict(const Display& display, std::string_view word)
{
    auto banner = Display::newNode();
    banner->setPosition(display.center() + Vec2{0, 100});
    banner->addChild(display.newSprite(word), 3).runAction(moveTo(1s, {0, -150}));
    return banner;
}

// `done` runs after the wait and the 0.5 s of blinking, so 3 s into a victory and 1.2 s into a
// defeat.
Action blinkAfter(Seconds wait, std::function<void()> done)
{
    return sequence(delay(wait), blink(0.5s, 2), call(std::move(done)));
}

} // namespace

std::unique_ptr<Node> newRisingBanner(const Display& display, std::string_view frame, Vec2 at)
{
    auto banner = display.newSprite(frame, at);
    banner->runAction(sequence(moveBy(0.5s, {0, 50}), fadeOut(0.2s), removeSelf()));
    return banner;
}

std::unique_ptr<Node> newPickUpBanner(const Display& display, std::string_view frame, Vec2 at)
{
    auto banner = Display::newNode();
    banner->setPosition(at);

    Sprite& glow = banner->addChild(display.newSprite("#baozou glow.png"));
    glow.setOpacity(0);
    glow.runAction(sequence(fadeIn(0.2s), fadeOut(0.2s), removeSelf()));

    Sprite& label = banner->addChild(display.newSprite(frame));
    label.setScale(1.2);
    // The label outlasts the glow, 0.7 s against 0.4 s, so its last step takes the whole banner
    // away. The captured reference holds, as the label that runs this is the banner's child.
    label.runAction(sequence(scaleTo(0.2s, 0.8), delay(0.3s),
                             together(scaleTo(0.2s, 1.5), fadeOut(0.2s)),
                             call([&whole = *banner] { whole.removeFromParent(); })));
    return banner;
}

std::unique_ptr<Node> newBombFlash(Game& game)
{
    constexpr int frames = 21;
    constexpr Seconds frameTime = 0.1s;
    auto flash = game.display.newSprite("#bb2_1.png", game.display.center());
    flash->setScale(4);
    // As an animation runs, but each frame is looked up as it comes, when its page is in.
    auto show = [&game, &sprite = *flash, shown = -1](double done) mutable {
        // `done` grows from 0 to 1. Halfway, 0.5 * 21 gives index 10 and so `bb2_11.png`; at the
        // end 1 * 21 would give 21, one past the last frame, hence the cap at 20.
        const int index = std::min(static_cast<int>(done * frames), frames - 1);
        if (index == shown)
            return;
        shown = index;
        const std::string name = fmt::format("bb2_{}.png", index + 1);
        FramePtr frame = game.display.findSpriteFrame(name);
        if (!frame) {
            game.assets.frames.addFrames(GAME_IMAGE::BB_ANIM_FILE, std::array{name});
            frame = game.display.newSpriteFrame(name);
        }
        sprite.setFrame(std::move(frame));
    };
    flash->runAction(sequence(tween(frameTime * frames, std::move(show)), removeSelf()));
    return flash;
}

void readBombNova(Game& game, Node& battle, int page)
{
    if (page > GAME_IMAGE::BB_ANIM_NOVA_PAGES)
        return;
    std::string list = fmt::format(fmt::runtime(GAME_IMAGE::BB_ANIM_NOVA_FILE), page);
    // A page whose sheet is in already is passed over at once, so a second call costs no second
    // load.
    if (game.assets.frames.hasSheet(list))
        return readBombNova(game, battle, page + 1);
    // One page at a time, so that the driver takes each on a tick of its own.
    game.assets.textures.loadAsync(fmt::format(fmt::runtime(GAME_IMAGE::BB_ANIM_NOVA_IMAGE), page),
                                   [&game, battle = Handle(battle), list = std::move(list), page] {
                                       // The load may finish after the battle has gone. The handle
                                       // is empty then, and the chain of pages ends here.
                                       if (!battle)
                                           return;
                                       game.display.addSpriteFramesWithFile(list);
                                       readBombNova(game, *battle, page + 1);
                                   });
}

std::unique_ptr<Node> newVictoryBanner(const Display& display, std::function<void()> done)
{
    auto banner = newVerdict(display, "#zhandoushengli.png");
    const auto addLate = [&](std::string_view frame, int z, Action then) -> Sprite& {
        Sprite& sprite = banner->addChild(display.newSprite(frame), z);
        sprite.setVisible(false);
        sprite.runAction(sequence(delay(0.3s), show(), std::move(then)));
        return sprite;
    };

    addLate("#game_over_win_bg.png", -1, delay(0s));
    addLate("#game_over_win_light.png", -2, forever(rotateBy(1.5s, 360)));
    for (const Side side : {left, right}) {
        Sprite& wing = addLate("#game_over_win_wing.png", -3, rotateTo(0.3s, side * 20));
        // Each wing turns about its lower corner next to the middle, so the pair opens outwards
        // like a fan.
        wing.setAnchor(side == left ? anchors::bottomRight : anchors::bottomLeft);
        wing.setFlippedX(side == right);
    }
    banner->runAction(sequence(blinkAfter(2.5s, std::move(done)), removeSelf()));
    return banner;
}

std::unique_ptr<Node> newDefeatBanner(const Display& display, std::function<void()> done)
{
    auto banner = newVerdict(display, "#zhandoushibai.png");
    banner->addChild(display.newSprite("#game_over_lose_bg.png"), 2);
    for (const Side side : {left, right}) {
        Sprite& wing = banner->addChild(display.newSprite("#game_over_lose_wing.png"), 1);
        wing.setAnchor(side == left ? anchors::topRight : anchors::topLeft);
        wing.setFlippedX(side == right);
        // The left wing starts at 30 and the right one at -30. Both are level after 1 s, 0.2 s
        // before `done` is called.
        wing.setRotation(side * -30);
        wing.runAction(rotateTo(1s, 0));
    }
    banner->runAction(blinkAfter(0.7s, std::move(done)));
    return banner;
}

} // namespace orbilune
