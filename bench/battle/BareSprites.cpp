// The yardstick: what this machine takes for moving and drawing sprites with no game around them.

#include "engine/core/Random.h"
#include "engine/gfx/DrawList.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr Rect screen{0, 0, 640, 960};
constexpr double halfSide = 12;

struct BareSprite {
    Vec2 position;
    Vec2 velocity;
    double angle;
};

Vertex vertex(Vec2 at, float u, float v)
{
    return {static_cast<float>(at.x), static_cast<float>(at.y), u, v, {255, 255, 255, 255}};
}

// A sprite that leaves the screen starts again from the centre with the same velocity, so the
// number of sprites to move and draw stays the same however long the run is.
void moveAndDraw(BareSprite& sprite, DrawList::Quad& quad)
{
    sprite.position += sprite.velocity;
    if (!screen.contains(sprite.position))
        sprite.position = screen.center();

    // Both vectors are half a side long and at right angles. Angle 0 gives up = (0, 12) and right
    // = (12, 0), so the corners lie 12 units to each side of the position and the quad is 24 units
    // wide.
    const Vec2 up = Vec2{std::sin(sprite.angle), std::cos(sprite.angle)} * halfSide;
    const Vec2 right{up.y, -up.x};
    quad[0] = vertex(sprite.position - right - up, 0, 1);
    quad[1] = vertex(sprite.position + right - up, 1, 1);
    quad[2] = vertex(sprite.position + right + up, 1, 0);
    quad[3] = vertex(sprite.position - right + up, 0, 0);
}

void BareSprites(benchmark::State& state)
{
    // The fixed seed gives every run the same directions.
    Random random(1);
    std::vector<BareSprite> sprites(state.range());
    for (BareSprite& sprite : sprites) {
        const double angle = random.between(0, 2 * std::numbers::pi);
        sprite = {screen.center(), Vec2{std::sin(angle), std::cos(angle)} * 5.0, angle};
    }

    std::vector<DrawList::Quad> quads(sprites.size());
    for ([[maybe_unused]] auto _ : state) {
        for (std::size_t i = 0; i < sprites.size(); ++i)
            moveAndDraw(sprites[i], quads[i]);
        // Nothing reads the quads, so without these two calls the compiler could leave out the
        // work of writing them.
        benchmark::DoNotOptimize(quads.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BareSprites)->Arg(2000)->Unit(benchmark::kMicrosecond);
