#pragma once

// What the player gets back with time: energy by the minute, attempts and tasks by the day.

#include "engine/core/Clock.h"

namespace orbilune {

class DataUser;

inline constexpr int secondsPerEnergy = 300;

/// The seconds from `then` to `now` that earn energy, with 30 days to every month. Where that runs
/// backwards over the end of a long month it is the true time, and 0 if the clock was set back.
std::int64_t secondsAway(const engine::DateTime& then, const engine::DateTime& now);

/// Pays the energy for the time since it was last paid, and answers the seconds that were left
/// over. Writes the profile.
int catchUpEnergy(DataUser& dataUser, const engine::DateTime& now);

/// On the first call of a new day, gives back the levels' attempts and the daily tasks.
void resetDailyIfDue(DataUser& dataUser, const engine::DateTime& now);

} // namespace orbilune
