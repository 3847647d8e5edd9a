#include "app/layers/hub/TaskTip.h"

#include "app/Game.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ParticleSystem.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int ticksPerSide = 30;
constexpr int ticksPerLap = 4 * ticksPerSide;

/// Where the spark is `tick` frames into a lap of a square with sides of `length`, which starts at
/// the button's corner and runs right, up, left and down.
Vec2 pointOfLap(double length, int tick)
{
    const std::array<Vec2, 4> corners{{{0, 0}, {length, 0}, {length, length}, {0, length}}};
    const auto side = static_cast<std::size_t>(tick / ticksPerSide % 4);
    const Vec2 from = corners.at(side);
    const Vec2 to = corners.at((side + 1) % corners.size());
    return from + (to - from) * (static_cast<double>(tick % ticksPerSide) / ticksPerSide);
}

} // namespace

TaskTip::TaskTip(Game& game, Node& taskButton, Node& diamondPanel)
    : game_(game),
      taskButton_(taskButton),
      diamondPanel_(diamondPanel),
      spark_(taskButton.addChild(game.display.newParticles("res/cui/newui/tip.plist")))
{
    spark_.setName("tip");
    stop();
}

void TaskTip::start()
{
    tick_ = 0;
    spark_.setPosition({0, 0});
    spark_.setVisible(true);
    setUpdate([this] { step(); });
}

void TaskTip::stop()
{
    spark_.setVisible(false);
    clearUpdate();
}

void TaskTip::step()
{
    // The square is as wide as the button, and reaches above a button that is wider than tall.
    spark_.setPosition(pointOfLap(taskButton_.size().width, tick_ + 1));
    if (tick_ == 60)
        twinkle(taskButton_, 5, "#gift_light.png", 0.1);
    if (tick_ == 20 || tick_ == 80)
        twinkle(diamondPanel_, 20, "#diamond_star.png", 4);
    tick_ = (tick_ + 1) % ticksPerLap;
}

void TaskTip::twinkle(Node& area, int margin, std::string_view sprite, double scale)
{
    // Both from the width, as the spark's square is.
    const int most = static_cast<int>(area.size().width) - margin;
    const int x = game_.random.integer(margin, most);
    const int y = game_.random.integer(margin, most);

    Sprite& light = area.addChild(game_.display.newSprite(sprite, Vec2(x, y)));
    light.setScale(0);
    light.runAction(rotateBy(0.6s, 360));
    light.runAction(sequence(scaleTo(0.3s, scale), scaleTo(0.3s, 0), removeSelf()));
}

} // namespace orbilune
