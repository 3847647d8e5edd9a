/*
 * Makes the two far planes of the map, each as a parent node with its sprites placed from the
 * bottom up. The caller owns the plane it gets, and the sprites belong to that plane.
 */
#include "app/layers/hub/MapSky.h"

#include "app/Display.h"
#include "engine/scene/Actions.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

constexpr std::string_view tileImage = "res/bg/worldMap.jpg";
constexpr int tileCount = 3;

AnimationPtr pulsarAnimation(const Display& display)
{
    std::vector<FramePtr> frames;
    // Takes every fourth picture, star3, star7 and so on to star39: ten frames, or 0.8 seconds a
    // round.
    for (int number = 3; number <= 39; number += 4)
        frames.push_back(display.newSpriteFrame(fmt::format("star{}.png", number)));
    return std::make_shared<Animation>(Animation{std::move(frames), 0.08s});
}

Action turning(double degrees)
{
    // A full 360 degrees takes 400 seconds, which is 0.9 degrees a second; the sign sets the
    // direction.
    return forever(rotateBy(400s, degrees));
}

Action drifting()
{
    return bob(20s, {-400, 0});
}

} // namespace

std::unique_ptr<Node> newMapBackground(const Display& display)
{
    auto plane = Display::newNode();
    for (int tile = 0; tile < tileCount; ++tile) {
        // Anchored at the lower left corner, the tiles start at heights 0, 1000 and 2000 and so
        // cover 3000 without a gap.
        plane->addChild(display.newSprite(tileImage, {0, tile * mapTileHeight}))
            .setAnchor(anchors::bottomLeft);
    }
    return plane;
}

std::unique_ptr<Node> newMapDecorations(const Display& display)
{
    auto plane = Display::newNode();
    // Answers the sprite, so that a body can be given its motion in the same statement. The plane
    // already owns it by then.
    const auto place = [&](std::string_view source, Vec2 position, double scale = 1) -> Sprite& {
        Sprite& body = plane->addChild(display.newSprite(source, position));
        body.setScale(scale);
        return body;
    };
    place("#earth.png", {60, 200}, 1.1);
    place("#smallStar.png", {560, 470}).runAction(drifting());
    Sprite& station = place("#star2.png", {110, 1000}, 0.8);
    station.setColor({150, 160, 200}); // Undimmed, it would pass for a level.
    station.runAction(turning(-360));
    place("#proStar.png", {470, 1450}, 1.1);
    place("#bigStone.png", {520, 1950}).runAction(drifting());
    place("#xingyun.png", {210, 2450}, 1.4);
    // The still picture is also the animation's first frame.
    place("#star3.png", {500, 3000}, 1.2).loop(pulsarAnimation(display));
    place("#haha.png", {170, 3600}, 1.3).runAction(turning(360));
    place("#fireBall (1).png", {550, 4540}, 1.3)
        .loop(display.newAnimation("fireBall ({}).png", 10, 0.12s));
    return plane;
}

} // namespace orbilune
