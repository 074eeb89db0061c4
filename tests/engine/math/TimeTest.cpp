/*
 * Checks dates, durations and the replaceable clock, whose shared unit is the tick of 100
 * nanoseconds. The date and duration tests go from components to ticks and back, then through text
 * and back, and probe the ends of both ranges. Tests that depend on local time first pin the
 * process time zone with a scoped helper, which restores the old one at the end of its block. The
 * clock tests swap the global time source, so each has to leave the system clock in place for
 * whatever runs next.
 */
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/FixedClock.h"
#include "engine/core/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace Engine;

namespace {

// Runs a test in a fixed POSIX time zone and puts the previous one back.
class ScopedTimeZone {
public:
    // The zone is a setting of the whole process, so an instance affects every local time
    // conversion until it is destroyed. Nested instances work, as each puts back what it found.
    explicit ScopedTimeZone(const char* tz)
    {
        if (const char* old = std::getenv("TZ")) {
            // Copied into a string because the pointer from getenv may stop being valid once
            // setenv changes the variable.
            _previous = old;
        }
        setenv("TZ", tz, 1);
        // Makes the C library pick up the new TZ value; localtime_r, for one, is not required to
        // do so by itself.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (_previous) {
            setenv("TZ", _previous->c_str(), 1);
        } else {
            // A variable that did not exist before must not exist afterwards, or the test's zone
            // would leak into later tests.
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the zone a second time, possibly in the middle of another test.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // Empty when TZ was not set at all, which the destructor treats differently from a stored
    // value.
    std::optional<std::string> _previous;
};

// POSIX counts offsets as positive to the west, so -3 here means three hours ahead of UTC.
constexpr const char* PlusThree = "<+03>-3";
// Five hours behind UTC, with daylight time from the second Sunday in March to the first Sunday in
// November.
constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";

} // namespace

TEST(DateTime, ComponentsAndTicksTable)
{
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        std::int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The rows sit on calendar edges. 1900 is not a leap year, so March 1 is day 31 + 28 + 1 = 60,
    // while in 2000 day 60 is February 29. One millisecond is 10,000 ticks, so 250 of them add
    // 2,500,000, and the last row ends 9,999 ticks short of the maximum.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, DayOfWeek::Thursday, 1},
        {1900, 3, 1, 0, 0, 0, 0, 599317056000000000, DayOfWeek::Thursday, 60},
        {2000, 2, 29, 0, 0, 0, 0, 630873792000000000, DayOfWeek::Tuesday, 60},
        {2026, 12, 18, 10, 16, 11, 0, 639331488000000000 + (10 * 3600 + 16 * 60 + 11) * 10'000'000LL, DayOfWeek::Friday, 352},
        {2038, 1, 19, 3, 14, 8, 250, 642830688000000000 + (3 * 3600 + 14 * 60 + 8) * 10'000'000LL + 2'500'000, DayOfWeek::Tuesday, 19},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9999, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        const DateTime d(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(d.Ticks(), c.ticks) << c.year << "-" << c.month << "-" << c.day;
        // The way back reads only the tick count, so an error in one direction cannot be hidden by
        // the same error in the other.
        const DateTime fromTicks(c.ticks);
        EXPECT_EQ(fromTicks.Year(), c.year);
        EXPECT_EQ(fromTicks.Month(), c.month);
        EXPECT_EQ(fromTicks.Day(), c.day);
        EXPECT_EQ(fromTicks.Hour(), c.hour);
        EXPECT_EQ(fromTicks.Minute(), c.minute);
        EXPECT_EQ(fromTicks.Second(), c.second);
        EXPECT_EQ(fromTicks.Millisecond(), c.millisecond);
        EXPECT_EQ(fromTicks.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(fromTicks.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(fromTicks.Date(), DateTime(c.year, c.month, c.day));
    }
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    // This is 2^31, the first second that does not fit a signed 32-bit counter.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(2147483648).Year(), 2038);
    EXPECT_EQ(DateTime(2038, 1, 19, 3, 14, 8, DateTimeKind::Utc).ToUnixTimeSeconds(), 2147483648LL);
    // Half a second before the epoch rounds down to -1. Cutting off towards zero would give 0 and
    // merge it with the first second after the epoch.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
}

TEST(DateTime, InvalidValuesThrow)
{
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 13, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    // Ticks 0 and MaxTicks are both valid, so this and the line above step just one past each end.
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddYears(1), ArgumentOutOfRangeException);
}

TEST(DateTime, ArithmeticAndComparison)
{
    const DateTime d(2024, 1, 31, 22, 30, 0, DateTimeKind::Local);
    // The day is cut to the length of the target month: January 31 becomes February 29 in 2024,
    // February 28 in 2025 and November 30 going back two months.
    EXPECT_EQ(d.AddMonths(1), DateTime(2024, 2, 29, 22, 30, 0));
    EXPECT_EQ(d.AddMonths(13), DateTime(2025, 2, 28, 22, 30, 0));
    EXPECT_EQ(d.AddMonths(-2), DateTime(2023, 11, 30, 22, 30, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(d.AddHours(2), DateTime(2024, 2, 1, 0, 30, 0));
    EXPECT_EQ(d.AddDays(-31).Month(), 12);
    EXPECT_EQ(d.AddSeconds(1.5).Millisecond(), 500);
    // Needs its own check, because the equality checks above would pass with any kind.
    EXPECT_EQ(d.AddMonths(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29.0);
    EXPECT_EQ(d - TimeSpan(1, 0, 0), DateTime(2024, 1, 31, 21, 30, 0));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
    // Kind does not take part in comparisons.
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
}

TEST(DateTime, FormatTable)
{
    // Day, hour, minute and second are single digits, so padded and unpadded patterns give
    // different text. The 70 milliseconds have a zero on both sides of the 7 for the same reason.
    const DateTime d(2026, 12, 8, 9, 5, 3, 70, DateTimeKind::Unspecified);
    struct Case {
        const char* format;
        const char* expected;
    };
    // A lone letter names a whole standard format, so "d" is the short date, and "%d" is how to
    // ask for just the day number. Lowercase f keeps trailing zeros and uppercase F drops them,
    // giving .070 and .07. Quotes and backslashes mark literal text.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2026-12-08 09:05:03"},
        {"dd.MM.yyyy", "08.12.2026"},
        {"HH:mm", "09:05"},
        {"o", "2026-12-08T09:05:03.0700000"},
        {"s", "2026-12-08T09:05:03"},
        {"G", "12/08/2026 09:05:03"},
        {"d", "12/08/2026"},
        {"D", "Tuesday, 08 December 2026"},
        {"t", "09:05"},
        {"%d", "8"},
        {"M/d/yy h:m:s tt", "12/8/26 9:5:3 AM"},
        {"ddd MMM", "Tue Dec"},
        {"HH:mm:ss.fff", "09:05:03.070"},
        {"HH:mm:ss.FFFFFFF", "09:05:03.07"},
        {"'at' HH\\h", "at 09h"},
        {"yyyyy", "02026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.ToString(c.format), c.expected) << c.format;
    }
    EXPECT_EQ(d.ToString(), "12/08/2026 09:05:03");
    EXPECT_EQ(DateTime(2026, 12, 8, 21, 0, 0).ToString("hh tt"), "09 PM");
    // Midnight is 12 on the 12-hour clock, and when F has no digits left to print, the point in
    // front of it goes too.
    EXPECT_EQ(DateTime(2026, 12, 8, 0, 0, 0).ToString("h:mm:ss.FFF"), "12:00:00");
    // The round-trip form ends in Z for UTC and in nothing for an unspecified kind, which is how
    // parsing can recover the kind.
    EXPECT_EQ(DateTime(2026, 12, 8, 9, 5, 3, DateTimeKind::Utc).ToString("o"), "2026-12-08T09:05:03.0000000Z");
    EXPECT_THROW(d.ToString("q"), FormatException);
    EXPECT_THROW(d.ToString("HH 'open"), FormatException);
    // A tick is the seventh decimal of a second, so eight fraction digits are refused.
    EXPECT_THROW(d.ToString("ffffffff"), FormatException);
}

TEST(DateTime, RoundTripParse)
{
    // The extra ticks lie below a millisecond: 70 ms plus 1234 ticks prints as .0701234, so all
    // seven decimals have to survive the trip.
    const DateTime values[] = {
        DateTime(2026, 12, 8, 9, 5, 3, 70, DateTimeKind::Utc).AddTicks(1234),
        DateTime(1, 1, 1),
        DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999),
        DateTime(2000, 2, 29, 12, 0, 0, DateTimeKind::Utc),
    };
    for (const DateTime& v : values) {
        const std::string text = v.ToString("o");
        const DateTime back = DateTime::Parse(text);
        EXPECT_EQ(back.Ticks(), v.Ticks()) << text;
        // Compared separately, since date equality does not look at the kind.
        EXPECT_EQ(back.Kind(), v.Kind()) << text;
    }
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Parts left out of the text count as zero, and a fraction is read as decimals: .5 is 500
    // milliseconds.
    const Case cases[] = {
        {"2026-12-08 09:05:03", DateTime(2026, 12, 8, 9, 5, 3)},
        {"2026-12-08", DateTime(2026, 12, 8)},
        {"2026-12-08T09:05", DateTime(2026, 12, 8, 9, 5, 0)},
        {"2026-12-08T09:05:03.5", DateTime(2026, 12, 8, 9, 5, 3, 500)},
        {"12/18/2026 10:16:11", DateTime(2026, 12, 18, 10, 16, 11)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime::Parse(c.text), c.expected) << c.text;
    }
    const char* bad[] = {"", "2026-13-01", "2026-02-30", "2026-12-08T25:00:00", "2026-12-08x", "2026-12-08T09:05:03.",
                         "2026-12-08T09:05:03+3", "12/18/26", "tomorrow"};
    for (const char* text : bad) {
        // Starts at 7 so that a failed parse has to reset the value to tick 0 itself.
        DateTime out(7);
        EXPECT_FALSE(DateTime::TryParse(text, out)) << text;
        EXPECT_EQ(out.Ticks(), 0) << text;
        EXPECT_THROW(DateTime::Parse(text), FormatException) << text;
    }
}

TEST(DateTime, LocalZoneConversions)
{
    {
        // Lives only to the end of this block, so the old zone is back before the next block sets
        // its own.
        ScopedTimeZone zone(PlusThree);
        const DateTime utc(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc);
        const DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.Hour(), 15);
        EXPECT_EQ(local.ToUniversalTime(), utc);
        EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(local.ToString("o"), "2026-06-01T15:00:00.0000000+03:00");
        EXPECT_EQ(local.ToString("zzz|zz|z"), "+03:00|+03|+3");
        // An offset in the text converts to local time.
        const DateTime parsed = DateTime::Parse("2026-06-01T10:00:00.0000000-02:00");
        // 10:00 at -02:00 is 12:00 UTC, which is 15:00 in the pinned zone.
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
        EXPECT_EQ(parsed.Hour(), 15);
        EXPECT_EQ(DateTime::Parse(local.ToString("o")), local);
        // Unspecified reads as local for ToUniversalTime and as UTC for ToLocalTime.
        EXPECT_EQ(DateTime(2026, 6, 1, 12, 0, 0).ToUniversalTime().Hour(), 9);
        EXPECT_EQ(DateTime(2026, 6, 1, 12, 0, 0).ToLocalTime().Hour(), 15);
        // Conversions stop at the ends of the range.
        EXPECT_EQ(DateTime::MaxValue().SpecifyKind(DateTimeKind::Utc).ToLocalTime().Ticks(), DateTime::MaxTicks);
        EXPECT_EQ(DateTime::MinValue().SpecifyKind(DateTimeKind::Local).ToUniversalTime().Ticks(), 0);
    }
    {
        ScopedTimeZone zone(NewYork);
        // The offset depends on the date being converted, not on today: noon UTC is 7:00 in
        // January at -5 and 8:00 in July at -4. The two lines after check the same pair backwards.
        EXPECT_EQ(DateTime(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 7);
        EXPECT_EQ(DateTime(2026, 7, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 8);
        EXPECT_EQ(DateTime(2026, 7, 15, 8, 0, 0, DateTimeKind::Local).ToUniversalTime().Hour(), 12);
        EXPECT_EQ(DateTime(2026, 1, 15, 7, 0, 0, DateTimeKind::Local).ToUniversalTime().Hour(), 12);
    }
}

TEST(TimeSpan, ComponentsAndTotals)
{
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(25).TotalHours(), 25.0);
    // Components are what remains after the larger units, so 25 hours is one day and 1 hour, while
    // the total above stays 25.
    EXPECT_EQ(TimeSpan::FromHours(25).Hours(), 1);
    // A negative span carries its sign in every component: -90 minutes is -1 hour and -30 minutes,
    // not -2 hours and +30.
    EXPECT_EQ(TimeSpan::FromMinutes(-90).Hours(), -1);
    EXPECT_EQ(TimeSpan::FromMinutes(-90).Minutes(), -30);
    // 0.1 has no exact binary form, so the result must be rounded to the nearest tick to be
    // exactly 1,000,000.
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0));
    // 1e10 days would be 8.64e21 ticks, far above the 64-bit limit of about 9.22e18. NaN on the
    // next line is a bad argument and not an overflow.
    EXPECT_THROW(TimeSpan::FromDays(1e10), OverflowException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowException);
    // The smallest 64-bit value has no positive counterpart, so negating it has to throw.
    EXPECT_THROW(-TimeSpan::MinValue(), OverflowException);
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
}

TEST(TimeSpan, FormatTable)
{
    struct Case {
        TimeSpan span;
        const char* format; // nullptr: ToString()
        const char* expected;
    };
    // The default form shows days only when there are some, and the fraction either with seven
    // digits or not at all. MinValue ends in 8 where MaxValue ends in 7, so its magnitude does not
    // fit a signed 64-bit integer and cannot be formatted by simply negating it. A custom format
    // prints only what it names: 25 hours as hh is 01, with the day dropped.
    const Case cases[] = {
        {TimeSpan(1, 2, 3), nullptr, "01:02:03"},
        {TimeSpan::Zero(), nullptr, "00:00:00"},
        {TimeSpan::FromHours(25), nullptr, "1.01:00:00"},
        {TimeSpan::FromMilliseconds(1500), nullptr, "00:00:01.5000000"},
        {TimeSpan(1), nullptr, "00:00:00.0000001"},
        {-TimeSpan(1, 30, 0), nullptr, "-01:30:00"},
        {-TimeSpan(3, 4, 5, 6), nullptr, "-3.04:05:06"},
        {TimeSpan::MinValue(), nullptr, "-10675199.02:48:05.4775808"},
        {TimeSpan::MaxValue(), nullptr, "10675199.02:48:05.4775807"},
        {TimeSpan::FromHours(25), "hh\\:mm\\:ss", "01:00:00"},
        {TimeSpan(0, 5, 7), "mm\\:ss", "05:07"},
        {TimeSpan(2, 3, 4, 5), "d\\.hh\\:mm\\:ss", "2.03:04:05"},
        {TimeSpan(2, 3, 4, 5), "dd\\.hh\\:mm\\:ss", "02.03:04:05"},
        {TimeSpan(0, 1, 5, 9, 0), "h\\:m\\:s", "1:5:9"},
        {TimeSpan::FromMilliseconds(1234), "ss\\.fff", "01.234"},
        {TimeSpan::FromMilliseconds(1200), "ss\\.FFF", "01.2"},
        {TimeSpan::FromSeconds(65), "%m", "1"},
        {TimeSpan(0, 2, 3), "'T-'mm':'ss", "T-02:03"},
        // Custom formats carry no sign.
        {-TimeSpan(1, 30, 0), "hh\\:mm", "01:30"},
        {-TimeSpan(0, 0, 75), "mm\\:ss", "01:15"},
        {TimeSpan(1, 2, 3, 4, 500), "g", "1:2:03:04.5"},
        {TimeSpan(0, 2, 3, 4, 0), "g", "2:03:04"},
        {-TimeSpan(0, 2, 3, 4, 0), "G", "-0:02:03:04.0000000"},
        {TimeSpan(1, 2, 3), "c", "01:02:03"},
    };
    for (const Case& c : cases) {
        // A null format must not reach the overload that takes one, so those rows use the version
        // without arguments.
        const std::string text = c.format ? c.span.ToString(c.format) : c.span.ToString();
        EXPECT_EQ(text, c.expected) << (c.format ? c.format : "(default)") << " of " << c.span.Ticks();
    }
    // Unlike in date formats, separators need a backslash or quotes here, so a bare colon is an
    // error. The others are a run that is too long, an unknown letter, and an escape, quote or
    // percent sign with nothing to finish it.
    const char* badFormats[] = {"hh:mm", "hhh", "x", "ffffffff", "mm\\", "'open", "%"};
    for (const char* format : badFormats) {
        EXPECT_THROW(TimeSpan(1, 2, 3).ToString(format), FormatException) << format;
    }
}

TEST(TimeSpan, ParseConstantForm)
{
    // Covers a negative span, one below a millisecond and the largest one, where losing a single
    // tick would show.
    const TimeSpan spans[] = {TimeSpan(1, 2, 3), -TimeSpan(3, 4, 5, 6), TimeSpan(12345), TimeSpan::MaxValue(),
                              TimeSpan::FromHours(25)};
    for (const TimeSpan& s : spans) {
        EXPECT_EQ(TimeSpan::Parse(s.ToString()), s) << s.ToString();
    }
    EXPECT_EQ(TimeSpan::Parse("1:02:03.5"), TimeSpan(0, 1, 2, 3, 500));
    // Hours stop at 23 and minutes at 59, so a full day has to be written with a day part.
    // 99999999 days is well formed but beyond the maximum of 10675199.
    for (const char* bad : {"", "1", "24:00:00", "01:60:00", "01:02", "1.2.03:04:05", "99999999.00:00:00", "01:02:03x"}) {
        // Starts non-zero, so a failed parse has to clear it.
        TimeSpan out(9);
        EXPECT_FALSE(TimeSpan::TryParse(bad, out)) << bad;
        EXPECT_EQ(out, TimeSpan::Zero());
    }
}

TEST(Clock, FixedClockDrivesEveryReading)
{
    // Declared before any clock so that it outlives them: Now() and the local start time of the
    // nested clock both depend on the zone.
    ScopedTimeZone zone(PlusThree);
    {
        // The constructor takes over the global time source, and time then stands still until the
        // test moves it.
        FixedClock clock(DateTime(2026, 3, 1, 10, 0, 0, DateTimeKind::Utc));
        EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 3, 1, 10, 0, 0));
        EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(Clock::Now().Hour(), 13);
        EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
        const std::int64_t start = Clock::UnixSeconds();
        EXPECT_EQ(start, DateTime(2026, 3, 1, 10, 0, 0, DateTimeKind::Utc).ToUnixTimeSeconds());
        clock.Advance(TimeSpan::FromMilliseconds(2500));
        // Whole seconds drop the half: 2500 ms adds 2 here, while the millisecond reading keeps
        // all of it.
        EXPECT_EQ(Clock::UnixSeconds(), start + 2);
        EXPECT_EQ(Clock::UnixMilliseconds(), start * 1000 + 2500);
        clock.SetUnixSeconds(4102444800); // 2100-01-01, past 32 bits
        EXPECT_EQ(Clock::UnixSeconds(), 4102444800LL);
        EXPECT_EQ(Clock::UtcNow().Year(), 2100);
        {
            // A nested clock takes over and hands back on destruction.
            FixedClock inner(DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Local));
            // The nested clock was given local time, so midnight at +3 reads as 21:00 UTC on the
            // day before.
            EXPECT_EQ(Clock::UtcNow(), DateTime(2029, 12, 31, 21, 0, 0));
        }
        // The outer clock must come back with the time it had been set to, not with its starting
        // time.
        EXPECT_EQ(Clock::UtcNow().Year(), 2100);
    }
    // Back on the system clock.
    const std::int64_t system = static_cast<std::int64_t>(std::time(nullptr));
    // The two readings are taken at slightly different moments, so a few seconds of difference are
    // allowed.
    EXPECT_LE(std::llabs(Clock::UnixSeconds() - system), 5);
}

TEST(Clock, CustomSourceAndReset)
{
    ScopedTimeZone zone(PlusThree);
    // An unspecified time from a source is already UTC; a local one is converted.
    Clock::SetSource([] { return DateTime(2026, 5, 5, 5, 5, 5); });
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 5, 5, 5, 5, 5));
    // The source gave no kind, yet the reading is marked as UTC, so callers can rely on that
    // whatever the source returns.
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    Clock::SetSource([] { return DateTime(2026, 5, 5, 5, 5, 5, DateTimeKind::Local); });
    // 05:05 local at +3 is 02:05 UTC.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 5, 5, 2, 5, 5));
    // No scoped object undoes SetSource here, so this call must be reached. The EXPECT checks
    // above carry on after a failure, whereas an ASSERT would return early and leave the fake time
    // in place for later tests.
    Clock::ResetSource();
    EXPECT_GT(Clock::UtcNow().Year(), 2020);
}
