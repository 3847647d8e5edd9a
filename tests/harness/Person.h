#pragma once

#include "engine/core/Random.h"
#include "harness/View.h"

#include <deque>
#include <optional>
#include <vector>

namespace orbilune {

/// What keeps a person at the controls short of the autopilot: a view that is late and partly
/// hidden, headings judged by eye, and a thumb that trembles. The same seed gives the same
/// mistakes.
class Person {
public:
    explicit Person(std::uint64_t seed) : random_(seed) {}

    /// What a person, given the view that the screen shows at this look, has in mind to act on
    /// until the next look. Looks come every `ticksBetweenLooks` ticks.
    const Perceived& perceive(View now, int ticksBetweenLooks);

    /// An empty view, made of the room of one that it no longer needs, for the next look to fill.
    View spareView();

    /// How far the thumb is off where it is meant to be in this tick.
    engine::Vec2 tremor();

private:
    /// How a bullet's heading is misjudged, and the last velocity that was judged so. Most
    /// bullets fly straight on, and a velocity judged once need not be judged again.
    struct Misjudgement {
        double degrees = 0;
        std::optional<engine::Vec2> seen;
        engine::Vec2 judged{0, 0};
    };

    /// The mistakes about the bullets of `view`, which follows the view acted on before.
    void carryMistakesTo(const View& view);
    /// The velocity that the eye makes of a bullet's.
    static engine::Vec2 misjudged(Misjudgement& mistake, engine::Vec2 velocity);

    engine::Random random_;
    std::deque<View> memory_; ///< The latest last.
    View spare_;
    Perceived perceived_;
    /// One for each bullet of the view acted on, in its order. A bullet that has gone from a view
    /// never comes back, so a bullet that was not in the view before is new and gets a new mistake.
    std::vector<Misjudgement> misjudgements_;
    std::vector<Misjudgement> lastMisjudgements_;
};

} // namespace orbilune
