/*
 * Plays the game in a real window and prints a row of figures for each stretch of play. The
 * constructor hooks showFrame to the end of a tick, so play that advances the game also draws,
 * swaps and paces its frames. Each frame adds its figures to leg_, which measure empties before
 * the play and reads after it. frameStart_ and frameDue_ carry the timing from one frame to the
 * next.
 */
#include "tour/WindowedGame.h"

#include "startup/Startup.h"
#include "tour/Process.h"

#include <fmt/format.h>

#include <cmath>
#include <thread>

namespace orbilune {

using namespace engine;

namespace {

/// The area that a quad covers inside `clip`; an estimate for a turned one that is cut.
double coveredArea(const DrawList::Quad& quad, const Rect& clip)
{
    const auto point = [&](int corner) { return Vec2{quad[corner].x, quad[corner].y}; };
    // Corner 0 is the origin, and its neighbours 1 and 3 give the two sides. Their cross product
    // is the area, also for a turned quad.
    const Transform unit{point(1) - point(0), point(3) - point(0), point(0)};
    const Rect box = unit.apply(Rect{0, 0, 1, 1});
    const Rect shown = intersection(box, clip);
    const double area = std::abs(unit.xAxis.x * unit.yAxis.y - unit.xAxis.y * unit.yAxis.x);
    // The area is scaled by the share of the bounding box that is shown. A turned quad of area 200
    // in a 20 by 20 box, half of it clipped away, counts as 100. A quad without area would divide
    // by zero.
    return area > 0 ? area * shown.width * shown.height / (box.width * box.height) : 0;
}

/// How many times the frame paints the whole screen.
double overdrawOf(const DrawList& frame)
{
    double area = 0;
    for (const Batch& batch : frame.batches()) {
        for (const DrawList::Quad& quad : frame.quads().subspan(batch.firstQuad, batch.quadCount))
            area += coveredArea(quad, batch.state.clip);
    }
    return area / (frame.visibleSize().width * frame.visibleSize().height);
}

} // namespace

WindowedGame::WindowedGame(Window& window, Pace pace)
    : TestGame({.visibleSize = window.visibleSize(), .usesSoundCard = true}),
      window_(window),
      pace_(pace),
      renderer_(files(), game().log, greyShader)
{
    afterTick = [this] { showFrame(); };
    renderer_.serve(game().assets.textures);
    showFrame();
}

WindowedGame::~WindowedGame()
{
    // Runs while renderer_ and the game's textures both still exist, as members and the base class
    // are destroyed after this body.
    Renderer::leave(game().assets.textures);
}

void WindowedGame::printHeadings()
{
    fmt::print("{:22}{:>7}{:>7}{:>8}{:>7}{:>7}{:>6}{:>8}{:>7}{:>9}{:>6}{:>6}\n", "", "frames",
               "fps", "median", "99%", "worst", "late", "cpu", "calls", "overdraw", "MB", "peak");
}

void WindowedGame::measure(std::string_view name, const std::function<void()>& play)
{
    // Drops earlier samples, including the constructor's frame. The play must last at least one
    // tick, since the median needs a sample.
    leg_ = {};
    const Seconds processorTimeBefore = process::processorTime();
    const Seconds start = frameStart_ = frameDue_ = steadyNow();
    play();

    const Samples& times = leg_.milliseconds;
    const auto frames = static_cast<double>(times.count());
    fmt::print("{:22}{:7}{:7.1f}{:8.1f}{:7.1f}{:7.1f}{:6}{:8.1f}{:7}{:9.1f}{:6.0f}{:6.0f}\n", name,
               times.count(), frames / (steadyNow() - start).count(), times.median(),
               times.quantile(0.99), times.highest(), leg_.lateFrames,
               (process::processorTime() - processorTimeBefore) / 1.0ms / frames,
               leg_.drawCalls.median(), leg_.overdraw.median(), process::residentMegabytes(),
               process::takePeakMegabytes());
    std::fflush(stdout);
}

void WindowedGame::showFrame()
{
    window_.pollEvents();
    game().director.draw(frame_);
    renderer_.render(frame_, window_.viewport(), window_.drawableSize());
    window_.swap();

    // Taken before the sleep, so a frame's time covers its tick and its drawing but not the wait.
    const Seconds took = steadyNow() - frameStart_;
    leg_.milliseconds.add(took / 1ms);
    leg_.lateFrames += took > tickLength;
    leg_.drawCalls.add(static_cast<double>(frame_.batches().size()));
    leg_.overdraw.add(overdrawOf(frame_));

    // The time that a late frame has lost is not made up, so it shows in the frame rate.
    frameDue_ = std::max(frameDue_ + tickLength, steadyNow());
    if (pace_ == Pace::realTime)
        std::this_thread::sleep_for(frameDue_ - steadyNow());
    frameStart_ = steadyNow();
}

} // namespace orbilune
