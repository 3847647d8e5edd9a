#pragma once

// What the player gets back with time: energy by the minute, attempts and tasks by the day.

#include "engine/core/Clock.h"

#include <optional>

namespace orbilune {

class DataUser;

inline constexpr int secondsPerEnergy = 300;

/// Where the energy stands at a moment. Energy comes in runs of `secondsPerEnergy` that follow one
/// another from a stored start, so that it comes at the same pace however often the count is
/// taken up again, and nothing that has passed is paid twice.
struct EnergyCatchUp {
    std::int64_t gain = 0;     ///< The points to add: 0 when the energy is full or above.
    engine::DateTime runStart; ///< The start of the run that is under way.
    int secondsToNext = secondsPerEnergy; ///< Until that run ends, 1 to `secondsPerEnergy`.

    bool operator==(const EnergyCatchUp&) const = default;
};

/// One point for each whole run between `runStart` and `now`, as far as the energy can take. A
/// clock that reads before `runStart` has been set back: it pays nothing, and a run starts at
/// `now`. Sound for any field values.
EnergyCatchUp catchUpEnergy(int energy, const engine::DateTime& runStart,
                            const engine::DateTime& now);

/// The seconds until the energy is full, the run under way being `secondsToNext` from its end;
/// nothing when it is full already. Where that is beyond what an int holds, the most it holds.
std::optional<int> secondsUntilFull(int energy, int secondsToNext);

/// Pays the energy that has come by `now` and stores the start of the run under way, writing the
/// profile when that start moves. Answers the seconds to the next point.
int catchUpEnergy(DataUser& dataUser, const engine::DateTime& now);

/// On the first call of a new day, gives back the levels' attempts and the daily tasks.
void resetDailyIfDue(DataUser& dataUser, const engine::DateTime& now);

} // namespace orbilune
