/*
 * Draws the road as single dots along the straight line between neighbouring levels. The
 * constructor lays every stretch, and later calls put lit dots over the grey ones, which stay
 * beneath.
 */
#include "app/layers/hub/MapRoad.h"

#include "app/Display.h"
#include "app/layers/hub/LevelPositions.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr double dotSpacing = 11;
constexpr double restingOpacity = 100;
constexpr int ticksPerDot = 4;
constexpr double dotHeading = 90; ///< A dot's picture points right.

Vec2 courseOf(int stretch)
{
    return levelPosition(stretch + 1) - levelPosition(stretch);
}

// Rounds down: a course 115 long gets 10 dots, and one shorter than the spacing gets none.
int dotCount(int stretch)
{
    return static_cast<int>(length(courseOf(stretch)) / dotSpacing);
}

} // namespace

MapRoad::MapRoad(const Display& display, int reached) : litDot_(display.newSpriteFrame("load.png"))
{
    const FramePtr greyDot = display.newSpriteFrame("loadGray.png");
    // With `reached` at 4, stretches 1 to 3 are lit and 4 onwards are grey.
    for (int stretch = 1; stretch < mapLevelCount; ++stretch)
        addStretch(stretch, stretch < reached ? litDot_ : greyDot);
}

void MapRoad::light(int stretch)
{
    addStretch(stretch, litDot_);
}

void MapRoad::playUnlock(int stretch, std::function<void()> onArrival)
{
    // With 10 dots, the ninth comes at tick 36 and calls `onArrival`; the tenth comes at tick 40
    // and ends the update.
    setUpdate([this, stretch, onArrival = std::move(onArrival), tick = 0]() mutable {
        if (++tick % ticksPerDot != 0)
            return;
        const int dot = tick / ticksPerDot;
        addDot(stretch, dot, litDot_);
        if (dot == dotCount(stretch) - 1)
            onArrival();
        else if (dot == dotCount(stretch))
            clearUpdate();
    });
}

void MapRoad::addStretch(int stretch, const FramePtr& frame)
{
    for (int dot = 1; dot <= dotCount(stretch); ++dot)
        addDot(stretch, dot, frame).setOpacity(restingOpacity);
}

Node& MapRoad::addDot(int stretch, int dot, const FramePtr& frame)
{
    const Vec2 course = courseOf(stretch);
    // Dividing by the count spreads the rounding: 10 dots on 115 units lie 11.5 apart, and the
    // last falls exactly on the next level's position.
    const double share = static_cast<double>(dot) / dotCount(stretch);
    Node& sprite = addChild(Display::newSprite(frame, levelPosition(stretch) + course * share));
    sprite.setRotation(heading(course) - dotHeading);
    return sprite;
}

} // namespace orbilune
