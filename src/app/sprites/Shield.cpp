/*
 * Runs the shield on one countdown, which `raise` and `lengthen` fill and `run` drains while the
 * sprite is visible. The time since the start, worked out from it, decides between blinking, blast
 * and end.
 */
#include "app/sprites/Shield.h"

#include "app/Game.h"
#include "engine/scene/Actions.h"

#include <fmt/format.h>

namespace orbilune {

using namespace engine;

namespace {

constexpr int blinkStart = ticksIn(2s);
constexpr int blinkLength = ticksIn(0.25s);
constexpr int blastCount = ticksIn(4s);
constexpr int endCount = ticksIn(5s);
constexpr double restingScale = 2;
constexpr double blastScale = 30;

} // namespace

Shield::Shield(Game& game, int model)
    : game_(game),
      sheet_(game.display.holdSpriteFramesWithFile(fmt::format("res/animation/pt{}.plist", model)))
{
    loop(game.display.newAnimation(fmt::format("pt{}_{{}}.png", model), 8, 0.1s));
    setVisible(false);
}

void Shield::raise()
{
    framesLeft_ = std::max(framesLeft_, endCount);
    // A blast still running would go on growing the bubble after its scale is reset.
    stopAction(blast_);
    setScale(restingScale);
    setOpacity(opaque);
    setVisible(true);
}

void Shield::lengthen(Seconds extra)
{
    framesLeft_ = endCount + ticksIn(extra);
}

void Shield::run()
{
    if (!isVisible())
        return;

    // The frames since its whole time began; below 0 while it still has extra time.
    const int count = endCount - framesLeft_--;
    // With 2 s of extra time the count starts at -2 s, so the blast comes 6 s after the raise and
    // the end after 7 s.
    if (count == endCount) {
        setVisible(false);
    } else if (count == blastCount) {
        // A blink may have left the opacity at 0, which would hide the blast.
        setOpacity(opaque);
        blast_ = runAction(scaleTo(1s, blastScale));
        game_.events.send(MainLayerEvent{MainLayerEvent::Type::clearEnemyAttack});
    } else if (count > blinkStart && count % blinkLength == 0) {
        setOpacity(count % (2 * blinkLength) == 0 ? 0 : opaque);
    }
}

} // namespace orbilune
