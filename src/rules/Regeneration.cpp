#include "rules/Regeneration.h"

#include "profile/DataUser.h"

#include <algorithm>
#include <limits>

namespace orbilune {

using namespace engine;

EnergyCatchUp catchUpEnergy(int energy, const DateTime& runStart, const DateTime& now)
{
    const std::int64_t nowSeconds = toSeconds(now);
    const std::int64_t elapsed = nowSeconds - toSeconds(runStart);
    if (elapsed < 0)
        return {.runStart = now};

    const std::int64_t intoRun = elapsed % secondsPerEnergy;
    const std::int64_t room = std::max<std::int64_t>(std::int64_t{maxEnergy} - energy, 0);
    return {.gain = std::min(elapsed / secondsPerEnergy, room),
            .runStart = intoRun == elapsed ? runStart : toDateTime(nowSeconds - intoRun),
            .secondsToNext = static_cast<int>(secondsPerEnergy - intoRun)};
}

std::optional<int> secondsUntilFull(int energy, int secondsToNext)
{
    if (energy >= maxEnergy)
        return std::nullopt;
    const std::int64_t seconds =
        secondsToNext + (std::int64_t{maxEnergy} - 1 - energy) * secondsPerEnergy;
    return static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

int catchUpEnergy(DataUser& dataUser, const DateTime& now)
{
    const EnergyCatchUp due = catchUpEnergy(dataUser.getEnergy(), dataUser.getEnergyUpdate(), now);
    // The run's start is stored first: a game cut off between the two writes loses this gain
    // rather than paying it again at its next launch.
    if (due.runStart != dataUser.getEnergyUpdate())
        dataUser.setEnergyUpdate(due.runStart);
    if (due.gain > 0)
        dataUser.increaseEnergy(static_cast<double>(due.gain));
    return due.secondsToNext;
}

void resetDailyIfDue(DataUser& dataUser, const DateTime& now)
{
    const Date today{now.year, now.month, now.day};
    if (dataUser.getDaily() >= today)
        return;

    TaskUpdate reset;
    reset.task41 = reset.task42 = reset.task43 = reset.task44 = reset.task45 = 0;
    reset.task51_n = reset.task52_n = reset.task53_n = 0;
    reset.task51_i1 = reset.task52_i1 = reset.task53_i1 = false;

    // The day is stored last, so that a reset that is cut short is done again.
    dataUser.freshLevelTime();
    dataUser.setTask(reset);
    dataUser.setDaily(today);
}

} // namespace orbilune
