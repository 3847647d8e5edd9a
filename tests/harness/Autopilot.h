#pragma once

#include "engine/scene/Node.h"
#include "harness/Person.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orbilune {

struct Battlefield;
class Enemy;
class Harness;

/// Flies the fighter as a good player would: with one finger, and going only by what is on the
/// screen. It taps through tips, and uses a shield or a bomb only where a tip insists. Given a
/// person, it flies with that person's limits; without one it sees and steers perfectly.
class Autopilot {
public:
    /// For the battle that is running. It must not be used after that has left the screen.
    explicit Autopilot(Harness& harness, std::optional<Person> person = std::nullopt);

    /// Does what is to be done before the next tick.
    void act();

    /// Lifts its finger.
    void letGo();

private:
    /// Unlike a node's address, this is never taken over by a later one.
    using Identity = std::shared_ptr<const bool>;

    /// Where something was at the last look, which is how its speed is known.
    struct Sighting {
        Identity thing;
        engine::Vec2 position;
    };

    struct Warning {
        Identity beam;
        int since;
    };

    /// How a thing has moved since the last look, and where it is among that look's sightings.
    struct Followed {
        engine::Vec2 velocity;
        std::optional<std::size_t> before;
    };

    void answerTip();
    void steer();

    void look();
    /// What the screen shows now, in the room of `view`, which is empty.
    View see(View view);
    void lookAtBeams(const Enemy& enemy, engine::Vec2 velocity, std::vector<Warning>& warnings,
                     std::vector<Sight>& sights) const;
    /// Notes where it is, and finds it at the last look.
    Followed follow(const engine::Node& thing);
    /// Where the things of the last look are found in `slots_`.
    void indexSeenBefore();
    std::size_t slotOf(const bool* thing) const;

    engine::Vec2 chooseGoal() const;
    std::optional<engine::Vec2> pickUpWorthFetching() const;
    std::optional<engine::Vec2> firingPosition() const;

    Harness& harness_;
    std::optional<Person> person_;
    const Battlefield& field_;
    const engine::Rect area_;
    int ticks_ = 0;
    std::optional<engine::Vec2> finger_;
    engine::Vec2 course_{0, 0};

    std::vector<Sighting> seen_;
    std::vector<Sighting> seenBefore_;
    /// An open table of the things in `seenBefore_`, by their identities' addresses: each slot
    /// holds the number of one, counted from 1, or 0. Making it anew for each look is far quicker
    /// than sorting the things.
    std::vector<std::uint32_t> slots_;
    std::vector<Warning> warnings_;
    std::vector<Threat> threats_;
    std::vector<Target> targets_;
};

} // namespace orbilune
