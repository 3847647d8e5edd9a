// The actions that change a node. Those that combine other actions are in CompositeActions.cpp.

#include "engine/scene/Actions.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A change over time. `Begin` looks at the node and answers with the function that applies the
/// change, given the node and the share that is done.
template <class Begin>
class Timed final : public Action::Steps {
public:
    // `begin` is only stored here. It runs in `start`, so the change sets out from the node's
    // state at that moment.
    Timed(Seconds duration, Ease ease, Begin begin)
        : duration_(duration), ease_(ease), begin_(std::move(begin))
    {}

    void start(Node& node) override
    {
        elapsed_ = 0s;
        // `advance` relies on this having been done. A closure with captures cannot be assigned,
        // so the function of an earlier run is replaced by building the new one in its place.
        apply_.emplace(begin_(node));
    }

    std::optional<Seconds> advance(Action::Run& run, Seconds time) override
    {
        elapsed_ += time;
        // The tolerance lets a run that is a rounding error short of its end finish now and not a
        // tick later. A duration of zero never enters this branch, so nothing is divided by it.
        if (elapsed_ + timeTolerance < duration_) {
            (*apply_)(run.node, eased(ease_, elapsed_ / duration_));
            return std::nullopt;
        }
        (*apply_)(run.node, 1.0);
        // Finishing within the tolerance could leave a negative remainder, hence the floor at
        // zero. With a duration of 0.5 s, 0.4 s elapsed and 0.3 s more to spend, 0.2 s is handed
        // back.
        return std::max(elapsed_ - duration_, Seconds{0});
    }

private:
    Seconds duration_;
    Seconds elapsed_{};
    Ease ease_;
    Begin begin_;
    std::optional<std::invoke_result_t<Begin&, Node&>> apply_;
};

template <class Begin>
Action timed(Seconds duration, Ease ease, Begin begin)
{
    return Action(std::make_unique<Timed<Begin>>(duration, ease, std::move(begin)));
}

/// An action that needs nothing of the node's state at its start.
template <class Apply>
Action stateless(Seconds duration, Ease ease, Apply apply)
{
    // The run only refers to `apply`, which stays in the closure that `Timed` keeps in `begin_`,
    // so starting again copies nothing.
    return timed(duration, ease, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

template <class Value, class Setter>
Action changeTo(Seconds duration, Ease ease, Value (Node::*get)() const, Setter set, Value target)
{
    return timed(duration, ease, [=](Node& start) {
        // At 1 the weights are exactly 0 and 1, so the change ends on `target` itself. From 10 to
        // 20, a share of 0.25 gives 7.5 + 5 = 12.5.
        return [=, from = (start.*get)()](Node& node, double done) {
            set(node, from * (1 - done) + target * done);
        };
    });
}

/// `path(start, done)` is the offset from the starting point.
template <class Path>
Action moveAlong(Seconds duration, Ease ease, Path path)
{
    return timed(duration, ease, [path](Node& first) {
        const Vec2 start = first.position();
        // `base` takes up whatever else moved the node since the last step, while the path is
        // still reckoned from `start`. Say a move by (10, 0) from (0, 0) is half done and
        // something lifts the node from (5, 0) to (5, 3): `base` becomes (0, 3) and the move ends
        // at (10, 3).
        return [path, start, base = start, expected = start](Node& node, double done) mutable {
            base += node.position() - expected;
            expected = base + path(start, done);
            node.setPosition(expected);
        };
    });
}

/// Repeats an animation as `forever` repeats `animate`, time for time.
class FrameLoop final : public Action::Steps {
public:
    // The animation must exist and have frames, which `animateForever` sees to. The duration is
    // read through the member, since the parameter has been moved from by then.
    explicit FrameLoop(AnimationPtr animation)
        : animation_(std::move(animation)), duration_(animation_->duration())
    {}

    void start(Node& node) override
    {
        elapsed_ = 0s;
        sprite_ = dynamic_cast<Sprite*>(&node);
    }

    std::optional<Seconds> advance(Action::Run& run, Seconds time) override
    {
        // Each turn plays at most one round. With a duration of 0.3 s and 0.7 s to spend, two
        // rounds end, leaving 0.4 s and then 0.1 s, and the third stops a third of the way, on the
        // second of four frames.
        for (;;) {
            elapsed_ += time;
            if (elapsed_ + timeTolerance < duration_) {
                show(eased(Ease::linear, elapsed_ / duration_));
                return std::nullopt;
            }
            show(1.0);
            const Seconds left = std::max(elapsed_ - duration_, Seconds{0});
            // A run that has been stopped must not begin another round.
            if (run.stopped)
                return std::nullopt;
            start(run.node);
            // A round that takes no time gets one turn a tick.
            if (left >= time || left < timeTolerance)
                return std::nullopt;
            time = left;
        }
    }

private:
    void show(double done) const
    {
        const auto& frames = animation_->frames;
        // Four frames at 0.5 give index 2. At 1 they give 4, which is past the end and is held to
        // 3 below.
        const auto index = static_cast<std::size_t>(done * static_cast<double>(frames.size()));
        if (sprite_)
            sprite_->setFrame(frames[std::min(index, frames.size() - 1)]);
    }

    AnimationPtr animation_;
    Seconds duration_;
    Seconds elapsed_{};
    Sprite* sprite_ = nullptr;
};

} // namespace

Action moveTo(Seconds duration, Vec2 position, Ease ease)
{
    return moveAlong(duration, ease,
                     [position](Vec2 start, double done) { return (position - start) * done; });
}

Action moveBy(Seconds duration, Vec2 offset, Ease ease)
{
    return moveAlong(duration, ease, [offset](Vec2, double done) { return offset * done; });
}

Action jumpBy(Seconds duration, Vec2 offset, double height)
{
    // The height is a parabola, zero at both ends. A `height` of 80 gives 60 a quarter of the way
    // along and 80 halfway.
    return moveAlong(duration, Ease::linear, [=](Vec2, double done) {
        return offset * done + Vec2{0, height * 4 * done * (1 - done)};
    });
}

Action bezierTo(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 end)
{
    // A cubic Bézier curve as offsets from the start, so the start's own term drops out. Halfway,
    // the three points weigh 3/8, 3/8 and 1/8.
    return moveAlong(duration, Ease::linear, [=](Vec2 start, double done) {
        const double left = 1 - done;
        return (firstControl - start) * (3 * left * left * done) +
               (secondControl - start) * (3 * left * done * done) +
               (end - start) * (done * done * done);
    });
}

Action scaleTo(Seconds duration, double scale, Ease ease)
{
    return scaleTo(duration, Vec2{scale, scale}, ease);
}

Action scaleTo(Seconds duration, Vec2 scale, Ease ease)
{
    const auto set = [](Node& node, Vec2 value) { node.setScale(value); };
    return changeTo(duration, ease, &Node::scale, set, scale);
}

Action rotateTo(Seconds duration, double degrees, Ease ease)
{
    return changeTo(duration, ease, &Node::rotation, std::mem_fn(&Node::setRotation), degrees);
}

Action rotateBy(Seconds duration, double degrees, Ease ease)
{
    // Unlike a move, this sets an angle reckoned from the start at each step, so it overrides
    // other turns made meanwhile. From 90 by 360 it ends at 450.
    return timed(duration, ease, [degrees](Node& start) {
        return [degrees, from = start.rotation()](Node& node, double done) {
            node.setRotation(from + degrees * done);
        };
    });
}

Action fadeTo(Seconds duration, double opacity, Ease ease)
{
    return changeTo(duration, ease, &Node::opacity, std::mem_fn(&Node::setOpacity), opacity);
}

Action fadeIn(Seconds duration)
{
    return fadeTo(duration, opaque);
}

Action fadeOut(Seconds duration)
{
    return fadeTo(duration, 0);
}

Action tintTo(Seconds duration, Color color)
{
    return timed(duration, Ease::linear, [color](Node& start) {
        return [color, from = start.color()](Node& node, double done) {
            node.setColor(mix(from, color, done));
        };
    });
}

Action blink(Seconds duration, int times)
{
    // Each blink is hidden for its first half and shown for its second. With two blinks, a share
    // of 0.1 gives 0.2, hidden, and 0.3 gives 0.6, shown.
    return timed(duration, Ease::linear, [times](Node& start) {
        return [times, wasVisible = start.isVisible()](Node& node, double done) {
            node.setVisible(done < 1 ? std::fmod(done * times, 1) > 0.5 : wasVisible);
        };
    });
}

Action animate(AnimationPtr animation)
{
    if (!animation || animation->frames.empty())
        return delay(0s);

    // Read before the call below, whose arguments move `animation` away.
    const Seconds duration = animation->duration();
    return timed(duration, Ease::linear, [animation = std::move(animation)](Node& start) {
        // The reference to the frames holds because the outer closure, kept by `Timed`, shares
        // ownership of the animation. On a node that is no sprite, the time passes and nothing is
        // shown.
        return [&frames = animation->frames, sprite = dynamic_cast<Sprite*>(&start)](Node&,
                                                                                     double done) {
            const auto index = static_cast<std::size_t>(done * static_cast<double>(frames.size()));
            if (sprite)
                sprite->setFrame(frames[std::min(index, frames.size() - 1)]);
        };
    });
}

Action animateForever(AnimationPtr animation)
{
    if (!animation || animation->frames.empty())
        return forever(delay(0s));
    return Action(std::make_unique<FrameLoop>(std::move(animation)));
}

Action tween(Seconds duration, std::function<void(double)> apply, Ease ease)
{
    return stateless(duration, ease,
                     [apply = std::move(apply)](Node&, double done) { apply(done); });
}

Action delay(Seconds duration)
{
    return stateless(duration, Ease::linear, [](Node&, double) {});
}

Action call(std::function<void()> function)
{
    // With no duration, the first `advance` of a run calls the function once and hands back all of
    // its time.
    return stateless(0s, Ease::linear,
                     [function = std::move(function)](Node&, double) { function(); });
}

Action show()
{
    return stateless(0s, Ease::linear, [](Node& node, double) { node.setVisible(true); });
}

Action hide()
{
    return stateless(0s, Ease::linear, [](Node& node, double) { node.setVisible(false); });
}

Action removeSelf()
{
    return stateless(0s, Ease::linear, [](Node& node, double) { node.removeFromParent(); });
}

} // namespace engine
