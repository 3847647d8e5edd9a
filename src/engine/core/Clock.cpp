#include "engine/core/Clock.h"

#include <ctime>

namespace engine {
namespace {

constexpr int firstCalendarYear = 1900;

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
    std::tm fields{};
    fields.tm_year = moment.year - firstCalendarYear;
    fields.tm_mon = moment.month - 1;
    fields.tm_mday = moment.day;
    fields.tm_hour = moment.hour;
    fields.tm_min = moment.min;
    fields.tm_sec = moment.sec;
    return timegm(&fields);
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
