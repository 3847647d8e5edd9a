/*
 * Builds a battle's scenery from sprites and moves it down a step in each update. The level's row
 * names the scene, whose tile fills the back plane; the planes in front run two and four times as
 * fast. Whatever is added enters one list of scrollers, which the scroll step works through. A
 * scene's frames are loaded before the first sprite is made, since sprites ask for them by name.
 */
#include "app/layers/battle/MainBg.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace orbilune {

using namespace engine;

namespace {

// loadScene runs from the first value to the last, so these two must stay the ends of the range.
enum Scene { orbit = 1, belt, wrecks, ice, sun, rift, fortress };

constexpr double tileHeight = 1140;
constexpr double driftPeriod = 2 * tileHeight;
constexpr double cloudPeriod = 8 * tileHeight;
constexpr int cloudCount = 4;

/// The scenery reaches this far beyond each side, so that a shake of the scene uncovers nothing.
constexpr double overhang = 4;

std::string tileFile(int sceneID)
{
    return fmt::format("res/scenes/bg{}.jpg", sceneID);
}

std::string sheetFile(int sceneID)
{
    return fmt::format("res/scenes/fg{}.plist", sceneID);
}

} // namespace

void MainBg::loadScene(Game& game, int sceneID)
{
    for (int other = orbit; other <= fortress; ++other) {
        if (other != sceneID)
            game.display.removeSpriteFramesWithFile(sheetFile(other));
    }
    game.assets.textures.load(tileFile(sceneID));
    game.display.addSpriteFramesWithFile(sheetFile(sceneID));
}

MainBg::MainBg(Game& game, int levelID) : Layer(game)
{
    setPosition({-overhang, 0});
    setScale({1 + 2 * overhang / game.display.width, 1});

    const int sceneID = game.tables().dataLevel.getLevel(levelID).value().sceneID;
    loadScene(game, sceneID);

    const double speed = sceneID == rift ? 0.5 : 2;
    addTiles({.z = -3, .speed = speed, .scale = 1}, tileFile(sceneID));
    addForeground(sceneID, {.z = -2, .speed = 2 * speed, .scale = 2},
                  {.z = -1, .speed = 4 * speed, .scale = 2});
    setUpdate([this] { scroll(); });
}

void MainBg::addForeground(int sceneID, const Plane& middle, const Plane& front)
{
    const auto addPair = [this](const Plane& plane, std::string_view prefix, int periodsUp) {
        for (int i = 0; i < 2; ++i) {
            addWanderer(plane, fmt::format("#{}_{}.png", prefix, i + 1), i * driftPeriod,
                        driftPeriod, periodsUp);
        }
    };

    switch (sceneID) {
    case orbit: {
        // The station that the fighter sets out from keeps pace with the sky, and never returns.
        Sprite& station = addSprite(middle, "#mg_1.png", {0, 0});
        station.setAnchor(anchors::bottomLeft);
        // Half the middle plane's speed is the sky's own. No foot sinks below the lowest double,
        // so the loop of 0 is never used.
        scrollers_.push_back({station, middle.speed / 2, std::numeric_limits<double>::max(), 0});
        // Four clouds 9120 apart go back up by 4 * 9120 = 36480, which keeps them evenly spaced.
        for (int i = 0; i < cloudCount; ++i) {
            const int cloud = game_.random.integer(1, cloudCount);
            addWanderer(front, fmt::format("#fg_{}.png", cloud), i * cloudPeriod, cloudPeriod, 3);
        }
        break;
    }
    case wrecks:
        addPair(middle, "mg", 1);
        addPair(front, "fg", 2);
        break;
    case ice:
    case sun:
        addPair(middle, "mg", 1);
        break;
    default:
        addTiles(middle, "#mg_1.png");
        addTiles(front, "#fg_1.png");
    }
}

Sprite& MainBg::addSprite(const Plane& plane, std::string_view source, Vec2 foot)
{
    Sprite& sprite = addChild(game_.display.newSprite(source, foot), plane.z);
    sprite.setAnchor(anchors::bottom);
    sprite.setScale(plane.scale);
    return sprite;
}

// With a height of 1136 and a speed of 2, ceil(1138 / 1140) is 1, which makes two tiles; at a
// speed of 8, ceil(1144 / 1140) is 2, which makes three.
void MainBg::addTiles(const Plane& plane, std::string_view source)
{
    // Enough to fill the screen while one of them lies wholly beneath it.
    const int count = 1 + static_cast<int>(std::ceil((size().height + plane.speed) / tileHeight));
    for (int i = 0; i < count; ++i) {
        Sprite& tile = addSprite(plane, source, {game_.display.cx, i * tileHeight});
        scrollers_.push_back({tile, plane.speed, tileHeight, count * tileHeight});
    }
}

void MainBg::addWanderer(const Plane& plane, std::string_view source, double y, double period,
                         int periodsUp)
{
    Sprite& sprite = addSprite(plane, source, {anyX(), y});
    scrollers_.push_back({sprite, plane.speed, period, (1 + periodsUp) * period, true});
}

double MainBg::anyX()
{
    return game_.random.between(0, size().width);
}

// The test comes before the move, so a sprite sinks up to a step past its depth. With two tiles at
// speed 2, the one at -1142 goes to 1138 and then to 1136, still 1140 above its neighbour at -4.
// Adding the loop, instead of setting a fixed height, keeps that spacing.
void MainBg::scroll()
{
    for (const Scroller& scroller : scrollers_) {
        Vec2 foot = scroller.sprite.position();
        if (foot.y < -scroller.depth)
            foot = {scroller.wanders ? anyX() : foot.x, foot.y + scroller.loop};
        scroller.sprite.setPosition({foot.x, foot.y - scroller.speed});
    }
}

} // namespace orbilune
