#pragma once

namespace engine {

/// How a change is spread over its time.
enum class Ease {
    linear,
    in,    ///< Starts slowly.
    out,   ///< Ends slowly.
    inOut, ///< Both.
    back,  ///< Overshoots a little and settles.
    step,  ///< Happens at the very end.
};

/// How much of a change is done when `time` (0 to 1) of it has passed.
constexpr double eased(Ease ease, double time)
{
    const double left = 1 - time;
    switch (ease) {
    case Ease::in:
        return time * time;
    case Ease::out:
        return 1 - left * left;
    case Ease::inOut:
        return time * time * (3 - 2 * time);
    case Ease::back:
        return 1 + left * left * (1.7 - 2.7 * left);
    case Ease::step:
        return time < 1 ? 0 : 1;
    case Ease::linear:
        break;
    }
    return time;
}

} // namespace engine
