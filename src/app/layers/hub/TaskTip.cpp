#include "app/layers/hub/TaskTip.h"

#include "app/Game.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ParticleSystem.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr int ticksPerSide = 30;
constexpr int ticksPerLap = 4 * ticksPerSide;

/// How far the button's edge lies inside its box.
constexpr double bezel = 5;

Vec2 pointOfLap(const Rect& track, int tick)
{
    const std::array<Vec2, 4> corners{{{track.left(), track.bottom()},
                                       {track.right(), track.bottom()},
                                       {track.right(), track.top()},
                                       {track.left(), track.top()}}};
    const auto side = static_cast<std::size_t>(tick / ticksPerSide);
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
    spark_.setPosition(pointOfLap(taskButton_.bounds().grown(-bezel), tick_));
    if (tick_ == 60)
        twinkle(taskButton_, 5, "#gift_light.png", 0.1);
    if (tick_ == 20 || tick_ == 80)
        twinkle(diamondPanel_, 20, "#diamond_star.png", 4);
    tick_ = (tick_ + 1) % ticksPerLap;
}

void TaskTip::twinkle(Node& area, int margin, std::string_view sprite, double scale)
{
    const auto within = [&](double length) {
        return game_.random.integer(margin, static_cast<int>(length) - margin);
    };
    const int x = within(area.size().width);
    const int y = within(area.size().height);

    Sprite& light = area.addChild(game_.display.newSprite(sprite, Vec2(x, y)));
    light.setScale(0);
    light.runAction(rotateBy(0.6s, 360));
    light.runAction(sequence(scaleTo(0.3s, scale), scaleTo(0.3s, 0), removeSelf()));
}

} // namespace orbilune
