/*
 * Shifts a scene 3 left at frames 0 and 4, 3 right at 2 and 6, and leaves odd frames alone.
 */
#include "app/sprites/ScreenShake.h"

#include "engine/scene/Node.h"

namespace orbilune {

namespace {

constexpr double shakeReach = 3;

} // namespace

void shakeScreen(engine::Node& scene, int frame)
{
    if (frame % 2 == 0)
        scene.setPosition({frame % 4 == 0 ? -shakeReach : shakeReach, 0});
}

void steadyScreen(engine::Node& scene)
{
    scene.setPosition({0, 0});
}

} // namespace orbilune
