#include "engine/core/Clock.h"

#include <ctime>

namespace engine {
namespace {

constexpr int firstCalendarYear = 1900;
constexpr std::int64_t monthsPerYear = 12;
constexpr std::int64_t yearsPerCycle = 400;
constexpr std::int64_t daysPerCycle = 146'097;
constexpr std::int64_t daysFromZeroTo1970 = 719'468; ///< From 1 March of the year 0.

std::int64_t floorDivide(std::int64_t value, std::int64_t by)
{
    return value / by - (value % by < 0 ? 1 : 0);
}

DateTime fromCalendar(const std::tm& fields)
{
    return {fields.tm_year + firstCalendarYear,
            fields.tm_mon + 1,
            fields.tm_mday,
            fields.tm_hour,
            fields.tm_min,
            fields.tm_sec};
}

} // namespace

std::int64_t toSeconds(const DateTime& moment)
{
    // Counted here rather than by the C library, whose fields would overflow for the far years
    // that a damaged record can hold. Months out of range carry into the years, and the other
    // fields add on as they stand, as the library does it.
    const std::int64_t monthsFromJanuary = std::int64_t{moment.month} - 1;
    const std::int64_t yearsCarried = floorDivide(monthsFromJanuary, monthsPerYear);
    std::int64_t year = moment.year + yearsCarried;
    const std::int64_t month = monthsFromJanuary - yearsCarried * monthsPerYear + 1;

    // Days from 1 March of year 0 in whole cycles of 400 years, which all have the same days.
    if (month <= 2)
        --year;
    const std::int64_t cycle = floorDivide(year, yearsPerCycle);
    const std::int64_t yearOfCycle = year - cycle * yearsPerCycle;
    const std::int64_t dayOfYear = (153 * ((month + 9) % 12) + 2) / 5;
    const std::int64_t dayOfCycle =
        yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
    const std::int64_t days =
        cycle * daysPerCycle + dayOfCycle - daysFromZeroTo1970 + moment.day - 1;
    return ((days * 24 + moment.hour) * 60 + moment.min) * 60 + moment.sec;
}

DateTime toDateTime(std::int64_t seconds)
{
    const std::time_t time = seconds;
    std::tm fields{};
    gmtime_r(&time, &fields);
    return fromCalendar(fields);
}

std::int64_t SystemClock::now() const
{
    return std::time(nullptr);
}

DateTime SystemClock::localTime() const
{
    const std::time_t time = now();
    std::tm fields{};
    localtime_r(&time, &fields);
    return fromCalendar(fields);
}

} // namespace engine
