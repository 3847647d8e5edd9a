/*
 * Plays the battle backdrop of each scene for 2400 ticks at three screen heights and measures
 * after each tick how far its tiles reach without a gap. One level stands for each scene, and the
 * backdrop is removed before the next is added.
 */
#include "app/layers/battle/MainBg.h"
#include "game/TestGame.h"

using namespace engine;
using namespace orbilune;

namespace {

constexpr int backPlane = -3;
constexpr double shake = 3;

/// How far up from the screen's foot the tiles reach without a gap.
double coveredHeight(const Node& scenery)
{
    std::vector<Rect> tiles;
    for (const Node* sprite : scenery.children()) {
        if (sprite->z() == backPlane)
            tiles.push_back(sprite->worldBox());
    }
    std::ranges::sort(tiles, {}, &Rect::y);

    // Climbs from the foot: a tile counts if it starts no higher than the reach so far and spans
    // at least -3 to 643. Tiles at 0 to 900 and 901 to 1800 give 900.
    double top = 0;
    for (const Rect& tile : tiles) {
        if (tile.bottom() <= top && tile.left() <= -shake && tile.right() >= 640 + shake)
            top = tile.top();
    }
    return top;
}

} // namespace

TEST(Scenery, EverySceneCoversEveryScreenAtAllTimesAndThroughAShake)
{
    for (const double height : {960, 1139, 1400}) {
        TestGame player({.visibleSize = {640, height}});
        std::map<int, int> levelOfScene;
        // A later level with the same scene overwrites the earlier one.
        for (const auto& [id, level] : player.game().tables().dataLevel.tables().level)
            levelOfScene[level.sceneID] = id;

        for (const auto& [scene, level] : levelOfScene) {
            Node& scenery = player.game().scene().add<MainBg>(player.game(), level);
            for (int tick = 0; tick < 2400; ++tick) {
                player.wait(1);
                ASSERT_GE(coveredHeight(scenery), height) << "scene " << scene << ", tick " << tick;
            }
            scenery.removeFromParent();
        }
    }
}
