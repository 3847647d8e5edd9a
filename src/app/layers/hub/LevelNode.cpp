/*
 * Draws a level's node in its dark, passed, active or locked look and turns touches on it into
 * actions. Each look first swaps the frame and then hangs parts around the centre through
 * addPart() and addLight(), which measure from the current frame. playOpening() reaches the active
 * look by way of an animation. onTap() and onPress() differ in when they act, but both ask isHit()
 * whether a finger counts.
 */
#include "app/layers/hub/LevelNode.h"

#include "app/Game.h"
#include "engine/scene/Actions.h"

#include <utility>

namespace orbilune {

using namespace engine;

namespace {

struct KindLook {
    std::string_view lit;
    std::string_view dark;
    Color light;
};

// Elite and normal levels share the small dark frame, so they differ only once lit. The colour
// tints the lights of addLight().
KindLook lookOf(int level)
{
    switch (levelKind(level)) {
    case LevelKind::boss:
        return {"jihuohong.png", "weijihuoguanka da.png", {254, 126, 130}};
    case LevelKind::elite:
        return {"jihuocheng.png", "weijihuoguanka xiao.png", {254, 250, 133}};
    default:
        return {"jihuolan.png", "weijihuoguanka xiao.png", {0, 236, 247}};
    }
}

constexpr std::string_view numberFont = "res/cui/newui/font1.fnt";
constexpr double numberScale = 1.3;
constexpr double starPlateScale = 0.9;
constexpr double starPlateReach = 57;
constexpr double starSpacing = 30;
constexpr Seconds lightFrameTime = 0.08s;

// From the node's centre.
constexpr Vec2 numberPlace{0, 2};
constexpr Vec2 starsPlace{0, -46};
constexpr Vec2 padlockPlace{0, 50};
constexpr Vec2 markerPlace{0, 70};
constexpr Vec2 shaftPlace{0, 85};

/// Level 1's node, whose box a level that is still to be played takes for its own.
constexpr Size plainNode{100, 100};
constexpr double touchMargin = 25;
constexpr double tapSlack = 10; ///< How far a finger may stray and still tap.

} // namespace

LevelNode::LevelNode(Game& game, int level)
    : Sprite(game.display.newSpriteFrame(lookOf(level).dark)),
      game_(game),
      level_(level),
      target_(plainNode)
{
    setName("level" + std::to_string(level));
}

void LevelNode::showPassed(int stars)
{
    setFrame(game_.display.newSpriteFrame(lookOf(level_).lit));
    // Read after the new frame is set, so a passed level is hit by its lit frame's size. The other
    // looks keep the plain node's box.
    target_ = size();
    addStars(stars);

    if (levelKind(level_) == LevelKind::boss) {
        // A boss level carries this picture in place of its number.
        addPart("kouluo.png", numberPlace);
        return;
    }
    Label& number = addChild(game_.display.newBitmapLabel(std::to_string(level_), numberFont));
    number.setPosition(size().center() + numberPlace);
    number.setScale(numberScale);
}

void LevelNode::showActive()
{
    setFrame(game_.display.newSpriteFrame(lookOf(level_).lit));
    const AnimationPtr reticle =
        game_.display.newAnimation("item_select{}.png", 15, lightFrameTime);
    Sprite& light = addLight({0, 0});
    // The light is sized for a plain node and grows with the frame: a frame 150 wide gives a scale
    // of 1.5.
    light.setScale(size().width / plainNode.width);
    light.loop(reticle);
    marker_ = &addPart("dangqiantishi.png", markerPlace);
    marker_->setName("currentLevelMarker");
    marker_->runAction(bob(0.5s, {0, 20}));
}

void LevelNode::showMarker(bool shown)
{
    // Only showActive() creates the marker, so on other looks this does nothing.
    if (marker_)
        marker_->setVisible(shown);
}

void LevelNode::showLocked()
{
    setFrame(game_.display.newSpriteFrame("jiesuoguankadi.png"));
    addPart("jiesuoguankasuo.png", padlockPlace);
}

void LevelNode::playOpening(std::function<void()> onOpen)
{
    const AnimationPtr shaft = game_.display.newAnimation("item_start{}.png", 6, lightFrameTime);
    const auto open = [this, onOpen = std::move(onOpen)] {
        game_.audio.playEffect(GAME_SOUND::LEVEL_UNLOCK_EFFECT);
        // The active look comes before the callback, so onOpen() already finds the marker and can
        // hide it. The shaft's sprite removes itself afterwards.
        showActive();
        onOpen();
    };
    addLight(shaftPlace).runAction(sequence(animate(shaft), call(open), removeSelf()));
}

void LevelNode::onTap(std::function<void()> action)
{
    const auto follow = [this](const Touch& touch) {
        // Straying is final: once the finger is more than 10 away the press is forgotten, and
        // coming back does not restore it. At exactly 10 it still counts.
        if (press_ && length(touch.location - *press_) > tapSlack)
            press_.reset();
    };
    setTouchListener({
        .accepts = [this](Vec2 point) { return isHit(point); },
        .began = [this](const Touch& touch) { press_ = touch.location; },
        .moved = follow,
        .ended =
            [this, follow, action = std::move(action)](const Touch& touch) {
                game_.audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
                // The release is measured as well, in case the finger moved after the last move
                // event.
                follow(touch);
                // The press is cleared before the action runs, so one touch acts once and leaves
                // nothing behind for the next.
                if (std::exchange(press_, std::nullopt))
                    action();
            },
        .swallows = false,
    });
}

void LevelNode::onPress(std::function<void()> action)
{
    setTouchListener({
        .accepts = [this](Vec2 point) { return isHit(point); },
        .began =
            [this, action = std::move(action)](const Touch&) {
                game_.audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
                action();
            },
    });
}

void LevelNode::addStars(int stars)
{
    // Near the screen's edge the plate steps aside, so that its last star can be seen.
    const double overhang = std::max(position().x + starPlateReach - game_.display.width, 0.0);
    const Vec2 middle = starsPlace - Vec2{overhang, 0};
    addPart("guankaxingji.png", middle).setScale(starPlateScale);
    for (int star = 0; star < stars; ++star)
        addPart("xiaoxingxing.png", middle + Vec2{(star - 1) * starSpacing, 0});
}

// The offset counts from the centre of the present frame, so the frame must be set before any part
// is added.
Sprite& LevelNode::addPart(std::string_view frame, Vec2 offset)
{
    return addChild(
        Display::newSprite(game_.display.newSpriteFrame(frame), size().center() + offset));
}

Sprite& LevelNode::addLight(Vec2 offset)
{
    // The sprite starts without a frame; the animation that the caller runs on it supplies the
    // picture.
    Sprite& light = add<Sprite>();
    light.setPosition(size().center() + offset);
    light.setColor(lookOf(level_).light);
    light.setAdditive(true);
    return light;
}

// The margin is added on every side: a plain node accepts points from -25 to 125 on both axes of
// its own coordinates.
bool LevelNode::isHit(Vec2 point) const
{
    // From the corner, not the centre: a larger frame of an elite or boss level that is still to
    // be played keeps the square of a plain node, as level 1 has it.
    return Rect{0, 0, target_.width, target_.height}.grown(touchMargin).contains(toLocal(point));
}

} // namespace orbilune
