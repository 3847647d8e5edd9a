#pragma once

#include <compare>
#include <cstdint>
#include <tuple>

namespace engine {

/// A moment on the player's calendar and wall clock.
struct DateTime {
    int year = 0;
    int month = 0; ///< 1 to 12
    int day = 0;   ///< 1 to 31
    int hour = 0;
    int min = 0;
    int sec = 0;

    bool operator==(const DateTime&) const = default;

    /// Field by field, from the year down. Written out rather than defaulted, since clang-tidy
    /// takes the zeros that a defaulted ordering compares with for null pointers.
    auto operator<=>(const DateTime& other) const
    {
        return std::tie(year, month, day, hour, min, sec) <=>
               std::tie(other.year, other.month, other.day, other.hour, other.min, other.sec);
    }
};

/// Seconds from the start of 1970 to `moment`, taking every day to have 24 hours.
std::int64_t toSeconds(const DateTime& moment);
DateTime toDateTime(std::int64_t seconds);

/// The time of day. The game is given its clock, so that tests can give it one of their own.
class Clock {
public:
    virtual ~Clock() = default;

    /// Whole seconds since the start of 1970.
    virtual std::int64_t now() const = 0;
    virtual DateTime localTime() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t now() const override;
    DateTime localTime() const override;
};

} // namespace engine
