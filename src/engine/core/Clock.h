#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A moment on the player's calendar and wall clock.
struct DateTime {
    int year = 0;
    int month = 0; ///< 1 to 12
    int day = 0;   ///< 1 to 31
    int hour = 0;
    int min = 0;
    int sec = 0;

    auto operator<=>(const DateTime&) const = default;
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
