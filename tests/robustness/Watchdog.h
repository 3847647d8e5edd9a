#pragma once

#include "engine/core/Time.h"

#include <map>
#include <string>

namespace orbilune {

class Harness;

/// Knows the states that a game may pass through but must not stay in, and what it must never save.
class Watchdog {
public:
    explicit Watchdog(Harness& harness) : harness_(harness) {}

    /// Call it after every tick. It throws, saying what is wrong.
    void check();

private:
    void checkHub();
    void checkBattle();
    void checkSavedProfile();

    /// Throws when `isSo` has held at every check for longer than `limit`.
    void forbid(std::string_view fault, bool isSo, engine::Seconds limit);

    Harness& harness_;
    int ticks_ = 0;
    /// For each state that holds, the ticks at which it was first and last seen.
    std::map<std::string_view, std::pair<int, int>> spells_;
    std::string soundProfile_;
};

} // namespace orbilune
