/*
 * Builds actions out of other actions, all through one protocol: `start` readies a part, and
 * `advance` answers nothing while it runs, or the time it left unused once it has finished. Each
 * composite keeps to the same protocol, so they nest freely. A part may stop the whole run, so
 * `run.stopped` is looked at after a part has advanced and before another is touched.
 */
#include "engine/scene/Actions.h"

#include <algorithm>

namespace engine {
namespace {

/// Time that one part leaves over goes to the next, so a chain never drifts.
class Sequence final : public Action::Steps {
public:
    explicit Sequence(std::vector<Action> parts) : parts_(std::move(parts)) {}

    void start(Node& node) override { moveOn(node, 0); }

    std::optional<Seconds> advance(Action::Run& run, Seconds time) override
    {
        // With parts of 0.3 and 0.5 seconds, a tick of 0.4 ends the first and gives the remaining
        // 0.1 to the second. An empty sequence hands all its time back.
        while (current_ < parts_.size()) {
            const std::optional<Seconds> left = parts_[current_]->advance(run, time);
            if (!left || run.stopped)
                return std::nullopt;
            time = *left;
            moveOn(run.node, current_ + 1);
        }
        return time;
    }

private:
    void moveOn(Node& node, std::size_t part)
    {
        current_ = part;
        if (current_ < parts_.size())
            parts_[current_]->start(node);
    }

    std::vector<Action> parts_;
    std::size_t current_ = 0;
};

class Together final : public Action::Steps {
public:
    explicit Together(std::vector<Action> parts) : parts_(std::move(parts)) {}

    void start(Node& node) override
    {
        // Cleared at each start, so that a `Repeat` around this can run it again.
        finished_.assign(parts_.size(), false);
        for (Action& part : parts_)
            part->start(node);
    }

    std::optional<Seconds> advance(Action::Run& run, Seconds time) override
    {
        // The part that ends last leaves the least, and that is what the whole leaves: parts that
        // leave 0.3 and 0.1 give 0.1. Parts that ended in earlier ticks have no say.
        Seconds leastLeft = time;
        for (std::size_t i = 0; i < parts_.size() && !run.stopped; ++i) {
            if (finished_[i])
                continue;
            const std::optional<Seconds> left = parts_[i]->advance(run, time);
            finished_[i] = left.has_value();
            leastLeft = std::min(leastLeft, left.value_or(time));
        }
        if (std::ranges::count(finished_, false) > 0)
            return std::nullopt;
        return leastLeft;
    }

private:
    std::vector<Action> parts_;
    std::vector<bool> finished_;
};

class Repeat final : public Action::Steps {
public:
    /// Without `times` it never ends.
    Repeat(Action body, std::optional<int> times) : body_(std::move(body)), times_(times) {}

    void start(Node& node) override
    {
        rounds_ = 0;
        body_->start(node);
    }

    std::optional<Seconds> advance(Action::Run& run, Seconds time) override
    {
        while (!times_ || rounds_ < *times_) {
            const std::optional<Seconds> left = body_->advance(run, time);
            if (!left || run.stopped)
                return std::nullopt;
            // Started before the endless case may return below, so that the next `advance` finds
            // the body ready for a new round.
            body_->start(run.node);

            // An endless round that takes no time gets one turn a tick.
            if (times_)
                ++rounds_;
            else if (*left >= time || *left < timeTolerance)
                return std::nullopt;
            // An endless repeat gets here only when the round used some time and left some, so the
            // time shrinks with each pass.
            time = *left;
        }
        return time;
    }

private:
    Action body_;
    std::optional<int> times_;
    int rounds_ = 0;
};

} // namespace

Action sequence(std::vector<Action> actions)
{
    return Action(std::make_unique<Sequence>(std::move(actions)));
}

Action together(std::vector<Action> actions)
{
    return Action(std::make_unique<Together>(std::move(actions)));
}

Action repeat(Action action, int times)
{
    return Action(std::make_unique<Repeat>(std::move(action), times));
}

Action forever(Action action)
{
    return Action(std::make_unique<Repeat>(std::move(action), std::nullopt));
}

Action bob(Seconds oneWay, Vec2 offset, Ease ease)
{
    return forever(sequence(moveBy(oneWay, offset, ease), moveBy(oneWay, -offset, ease)));
}

} // namespace engine
