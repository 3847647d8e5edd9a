#include "rules/Regeneration.h"

#include "profile/DataUser.h"

#include <algorithm>

namespace orbilune {

using namespace engine;

namespace {

std::int64_t secondsByEvenMonths(const DateTime& moment)
{
    const std::int64_t days = (std::int64_t{moment.year} * 12 + moment.month) * 30 + moment.day;
    return ((days * 24 + moment.hour) * 60 + moment.min) * 60 + moment.sec;
}

} // namespace

std::int64_t secondsAway(const DateTime& then, const DateTime& now)
{
    if (now <= then)
        return 0;
    const std::int64_t seconds = secondsByEvenMonths(now) - secondsByEvenMonths(then);
    return seconds >= 0 ? seconds : std::max<std::int64_t>(toSeconds(now) - toSeconds(then), 0);
}

int catchUpEnergy(DataUser& dataUser, const DateTime& now)
{
    const std::int64_t seconds = secondsAway(dataUser.getEnergyUpdate(), now);
    dataUser.increaseEnergy(
        static_cast<double>(std::min<std::int64_t>(seconds / secondsPerEnergy, maxEnergy)));
    dataUser.setEnergyUpdate(now);
    return static_cast<int>(seconds % secondsPerEnergy);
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
