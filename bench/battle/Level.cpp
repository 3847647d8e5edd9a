// Whole levels, flown by the autopilot.

#include "common/Samples.h"
#include "common/Veteran.h"
#include "engine/gfx/DrawList.h"
#include "game/TestGame.h"

#include <benchmark/benchmark.h>

using namespace engine;
using namespace orbilune;

namespace {

// The profile is filled before the level starts, so the battle begins with the gear that suits it.
// When the constructor returns, the battle scene is there and fight() can be called.
class LevelGame : public HubGame {
public:
    explicit LevelGame(int levelID)
    {
        advanceTo(*this, levelID);
        startLevel(levelID);
        waitForScene("battle");
    }
};

/// The time includes the autopilot's thinking.
void LevelWithoutDrawing(benchmark::State& state)
{
    LevelGame player(static_cast<int>(state.range()));
    FightResult result;
    for ([[maybe_unused]] auto _ : state)
        result = player.fight();

    state.counters["won"] = result.won;
    // A rate is divided by the measured time: 4000 ticks in 2 s are shown as 2000 a second.
    state.counters["ticks"] = {1.0 * result.ticks, benchmark::Counter::kIsRate};
    state.counters["gameSeconds"] = {1.0 * result.ticks / ticksPerSecond,
                                     benchmark::Counter::kIsRate};
}

void LevelDrawCalls(benchmark::State& state)
{
    LevelGame player(static_cast<int>(state.range()));
    DrawList frame;
    Samples drawCalls;
    // Set before the fight, so that each of its ticks is drawn and adds one sample. The median
    // needs at least one.
    player.afterTick = [&] {
        player.game().director.draw(frame);
        drawCalls.add(static_cast<double>(frame.batches().size()));
    };
    for ([[maybe_unused]] auto _ : state)
        player.fight();

    state.counters["median"] = drawCalls.median();
    state.counters["highest"] = drawCalls.highest();
}

} // namespace

// One iteration, because the level is started only in the constructor and the loop does not start
// it again.
BENCHMARK(LevelWithoutDrawing)
    ->Arg(1)
    ->Arg(lastLevel)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LevelDrawCalls)->Arg(lastLevel)->Iterations(1)->Unit(benchmark::kMillisecond);
