#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ease.h"
#include "engine/core/Geometry.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Action.h"

#include <functional>
#include <vector>

namespace engine {

// Each change starts from what the node is like when its turn comes. Moves add to each other and
// to what else moves the node meanwhile.
Action moveTo(Seconds duration, Vec2 position, Ease ease = Ease::linear);
Action moveBy(Seconds duration, Vec2 offset, Ease ease = Ease::linear);
Action jumpBy(Seconds duration, Vec2 offset, double height);
Action bezierTo(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 end);
Action scaleTo(Seconds duration, double scale, Ease ease = Ease::linear);
Action scaleTo(Seconds duration, Vec2 scale, Ease ease = Ease::linear);
Action rotateTo(Seconds duration, double degrees, Ease ease = Ease::linear);
Action rotateBy(Seconds duration, double degrees, Ease ease = Ease::linear);
Action fadeTo(Seconds duration, double opacity, Ease ease = Ease::linear);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
Action tintTo(Seconds duration, Color color);

/// Hides and shows the node `times` times, and leaves it as it was.
Action blink(Seconds duration, int times);

/// Shows the frames one after the other on a sprite, and leaves the last.
Action animate(AnimationPtr animation);

/// `forever(animate(animation))`, in one step: many sprites loop their frames all the time.
Action animateForever(AnimationPtr animation);

/// Calls `apply` on every tick with the share of the change that is done; last with exactly 1.
Action tween(Seconds duration, std::function<void(double)> apply, Ease ease = Ease::linear);

Action delay(Seconds duration);
Action call(std::function<void()> function);
Action show();
Action hide();

/// A node's actions end with it, so nothing after this in a sequence happens.
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

/// Out by `offset` and back, `oneWay` each way, for ever.
Action bob(Seconds oneWay, Vec2 offset, Ease ease = Ease::linear);

template <class... Actions>
std::vector<Action> actionList(Actions... actions)
{
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Rest>
Action sequence(Action first, Rest... rest)
{
    return sequence(actionList(std::move(first), std::move(rest)...));
}

template <class... Rest>
Action together(Action first, Rest... rest)
{
    return together(actionList(std::move(first), std::move(rest)...));
}

} // namespace engine
