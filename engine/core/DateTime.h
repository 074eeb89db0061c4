#pragma once
// A calendar date and time of day in 100-nanosecond ticks since 0001-01-01 00:00 (proleptic
// Gregorian), 0 ..= 3155378975999999999 (9999-12-31 23:59:59.9999999), with a Kind saying
// whether it is local time, UTC or unspecified. Comparisons look at ticks only.
#include "engine/core/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3155378975999999999;
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

    constexpr DateTime() = default;
    // ArgumentOutOfRangeException outside 0 ..= MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // ArgumentOutOfRangeException for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
        : DateTime(year, month, day, hour, minute, second, 0, kind) {}

    static DateTime MinValue() { return DateTime(0); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // ---- components
    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    // ---- arithmetic (ArgumentOutOfRangeException when the result leaves the range); kind kept
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    // Fractions are rounded to the nearest tick.
    DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
    DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
    DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
    DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
    DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
    // Keeps the day of month where it exists, else the month's last day (Jan 31 + 1 = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime Subtract(TimeSpan span) const { return Add(-span); }

    friend DateTime operator+(DateTime d, TimeSpan span) { return d.Add(span); }
    friend DateTime operator-(DateTime d, TimeSpan span) { return d.Subtract(span); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
    friend bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

    // ---- time zones (the process's local zone)
    // Utc stays; Local and Unspecified are read as local time.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are read as UTC.
    DateTime ToLocalTime() const;
    DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }
    // Whole seconds since 1970-01-01 UTC (floored), reading the value as ToUniversalTime does.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    // ---- text (invariant culture)
    // "MM/dd/yyyy HH:mm:ss"
    std::string ToString() const;
    // Standard: "o"/"O" round trip "yyyy-MM-ddTHH:mm:ss.fffffffK", "s" "yyyy-MM-ddTHH:mm:ss",
    // "u" "yyyy-MM-dd HH:mm:ssZ", "G" as ToString(), "g" "MM/dd/yyyy HH:mm", "d" "MM/dd/yyyy",
    // "D" "dddd, dd MMMM yyyy", "T" "HH:mm:ss", "t" "HH:mm".
    // Custom: yyyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s, f..fffffff,
    // F..FFFFFFF, tt t, K (Z, +hh:mm or nothing by kind), zzz zz z (offset); other characters
    // are literal, 'quoted' or \escaped. Bad formats throw FormatException.
    std::string ToString(std::string_view format) const;
    // Reads the round-trip form and its shorter relatives: "yyyy-MM-dd[(T| )HH:mm[:ss[.f..]]][Z|+hh:mm]"
    // and "MM/dd/yyyy[ HH:mm:ss]". Z gives a Utc value, an offset a Local one (converted to the
    // local zone), neither an Unspecified one. FormatException (Parse) or false (TryParse) otherwise.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);

private:
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil CivilDate() const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Engine
