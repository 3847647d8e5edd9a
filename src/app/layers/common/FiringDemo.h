#pragma once

#include "app/sprites/Craft.h"

namespace orbilune {

/// Where a firing demo stands in its round of fire levels 1 to 4 and berserk.
struct DemoCycle {
    engine::Seconds levelTime{2.5}; ///< Of each fire level. Berserk always gets 5 s.
    int level = 1;
    engine::Seconds timeLeft = levelTime;
};

/// A craft that shows off its fire levels, from half a second after it comes on stage.
///
/// The demo has no size and the craft stands at its origin, so place and scale it as one would the
/// craft. Its shots fly far: put it in a panel that clips, or beneath what should cover them.
class FiringDemo : public engine::Node {
public:
    /// Takes a craft from `createPlayer` or `showPlayer`.
    explicit FiringDemo(std::unique_ptr<Craft> craft, DemoCycle cycle = {});

    /// For a new demo that is to carry on where this one is.
    const DemoCycle& cycle() const { return cycle_; }

    /// Leaves the craft and its shots as they are until `restart`.
    void hold() { isHeld_ = true; }

    /// Goes on, from the beginning of fire level 1.
    void restart();

    const Craft& craft() const { return craft_; }
    const Flock<Bullet>& bullets() const { return bullets_; }

private:
    void step();
    void advanceCycle();

    DemoCycle cycle_;
    bool isHeld_ = false;
    Flock<Bullet>& bullets_;
    Craft& craft_;
};

} // namespace orbilune
