/*
 * Shows a piece's level and experience on a bar, either at once or as a climb from one state to
 * another. Both ways first stop whatever is running. A climb then waits, sets done_ and moves the
 * bar one step per update until the goal or a touch leads to finish().
 */
#include "app/layers/hangar/ExperienceGauge.h"

#include "config/Phrase.h"
#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

namespace orbilune {

using namespace engine;

namespace {

constexpr Color previewColor{255, 255, 0};
constexpr Seconds climbDelay = 0.5s;
constexpr double percentPerTick = 5;
constexpr double full = 100;

} // namespace

ExperienceGauge::ExperienceGauge(ProgressBar& bar, Label& level) : bar_(bar), level_(level)
{
    setTouchListener({.accepts = [this](Vec2) { return done_ != nullptr; },
                      .began = [this](const Touch&) { finish(); },
                      .swallows = false});
}

// At the maximum level the bar reads 100 without asking the curve for a bar length. Below it, 30
// of 120 experience gives 25 percent.
ExperienceGauge::Mark ExperienceGauge::markOf(const LevelCurve& curve, const EquipmentItem& piece)
{
    if (piece.level == curve.maxLevel())
        return {piece.level, full};
    return {piece.level, full * piece.experience / curve.fullBar(piece.level)};
}

void ExperienceGauge::show(const LevelCurve& curve, const EquipmentItem& piece, Reading reading)
{
    stop();
    const Color color = reading == Reading::preview ? previewColor : Color{};
    bar_.setColor(color);
    level_.setColor(color);
    maxLevel_ = curve.maxLevel();
    put(markOf(curve, piece));
}

void ExperienceGauge::climb(const LevelCurve& curve, const EquipmentItem& from,
                            const EquipmentItem& to, std::function<void()> done)
{
    stop();
    // Both marks are worked out now, so the delayed callback keeps no reference to the curve or
    // the pieces. The level text uses the maxLevel_ left by the last show(), since a climb does
    // not set it.
    after(climbDelay,
          [this, start = markOf(curve, from), goal = markOf(curve, to), done = std::move(done)] {
              done_ = done;
              put(start);
              setUpdate([this, goal] { stepTowards(goal); });
          });
}

void ExperienceGauge::stop()
{
    stopAllActions();
    clearUpdate();
    done_ = nullptr;
}

void ExperienceGauge::put(Mark mark)
{
    shown_ = mark;
    bar_.setPercent(mark.percent);
    level_.setText(fill("Lv. %d/%d", mark.level, maxLevel_));
}

void ExperienceGauge::stepTowards(Mark goal)
{
    // From level 3 at 90 percent to level 4 at 10, the bar shows 95, then level 4 at 0, then 5,
    // and then finishes. Without the cap on the goal, a percentage above 100 would never be
    // reached and the level would keep rising.
    const double percent = shown_.percent + percentPerTick;
    if (shown_.level >= goal.level && percent >= std::min(goal.percent, full))
        finish();
    else
        put(percent >= full ? Mark{shown_.level + 1, 0} : Mark{shown_.level, percent});
}

void ExperienceGauge::finish()
{
    // stop() clears done_, so the callback is copied first. It runs last, which lets it start a
    // new show() or climb() that nothing here cancels.
    const auto done = done_;
    stop();
    if (done)
        done();
}

} // namespace orbilune
