/*
 * Converts between a 64-bit tick count and calendar dates, Unix times, local time and text. The
 * date and time live in the tick count alone: constructors check it or build it through
 * DaysFromCivil, and CivilDate takes it apart again for the date getters, month arithmetic and
 * formatting. Formatting expands a one-letter pattern, splits the result with TokenizeFormat and
 * appends one piece per token. Parsing walks the text with a Scanner and checks the fields before
 * it builds a value. Zone conversions ask the C library for the offset at a given instant.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Exceptions.h"
#include "engine/core/FormatPattern.h"

#include <ctime>

namespace Engine {

namespace {

// Day number of 1970-01-01 counted from 0001-01-01; multiplied by TicksPerDay it equals
// UnixEpochTicks.
constexpr std::int64_t DaysTo1970 = 719162;
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Days since 0001-01-01 for a proleptic Gregorian date (era arithmetic over 400-year cycles).
std::int64_t DaysFromCivil(int year, int month, int day)
{
    // The year is taken to start on 1 March, which puts the leap day last. January and February
    // therefore belong to the year before.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m, counted from March = 0. For January
    // m is 10, giving 1532 / 5 = 306.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 days separate 0000-03-01 from 1970-01-01. For 1970-01-01 era is 4 and dayOfEra
    // 135080, so 584388 + 135080 - 719468 + 719162 = 719162.
    return era * 146097 + dayOfEra - 719468 + DaysTo1970;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    // C++ division truncates toward zero, so a quotient with a remainder and operands of opposite
    // sign is one too high: -1 / 10 gives 0, the floor is -1.
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Offset of the local zone from UTC at the given UTC instant, in ticks.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks)
{
    // Rounding down matters before 1970, where truncation would move a fractional second into the
    // following one.
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    // When the C library cannot convert the instant, local time is treated as equal to UTC.
    if (localtime_r(&seconds, &local) == nullptr) {
        return 0;
    }
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

std::int64_t ClampTicks(std::int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks); }

std::int64_t UtcTicksFromLocal(std::int64_t localTicks)
{
    // Guess with the offset at the local reading, then correct with the offset at the guess
    // (they differ only around a daylight-saving switch).
    const std::int64_t firstOffset = LocalOffsetAtUtc(localTicks);
    const std::int64_t guess = localTicks - firstOffset;
    const std::int64_t secondOffset = LocalOffsetAtUtc(guess);
    // Example: a zone goes from +1 to +2 at 01:00 UTC. Local 01:30 first picks +2 (the offset at
    // 01:30 UTC), so the guess is 23:30 UTC the day before; the offset there is +1, and the result
    // is 00:30 UTC.
    return localTicks - secondOffset;
}

std::string OffsetText(std::int64_t offsetTicks, int width)
{
    // The sign is kept apart from the digits, so an offset of minus 30 minutes still prints as
    // "-00:30". Minus 330 minutes gives "-5", "-05" or "-05:30" for widths 1, 2 and 3.
    const bool negative = offsetTicks < 0;
    const std::int64_t minutes = (negative ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    std::string text = negative ? "-" : "+";
    text += PadNumber(minutes / 60, width >= 2 ? 2 : 1);
    if (width >= 3) {
        text += ':';
        text += PadNumber(minutes % 60, 2);
    }
    return text;
}

std::string_view StandardPattern(char c)
{
    // Any other single letter throws, so a custom format made of one specifier has to be written
    // with a percent sign, such as "%M".
    switch (c) {
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'T': return "HH:mm:ss";
    case 't': return "HH:mm";
    default: throw FormatException();
    }
}

// ---- parsing helpers
class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _at >= _text.size(); }
    char Peek() const { return AtEnd() ? '\0' : _text[_at]; }
    bool Accept(char c)
    {
        // Peek returns '\0' at the end of the text, so the AtEnd test stops a search for '\0' from
        // moving past it.
        if (Peek() == c && !AtEnd()) {
            ++_at;
            return true;
        }
        return false;
    }
    // Exactly `digits` decimal digits.
    bool Number(int digits, int& value)
    {
        value = 0;
        for (int i = 0; i < digits; ++i) {
            const char c = Peek();
            // A failure leaves the digits read so far consumed; callers give up at that point
            // instead of trying another form.
            if (AtEnd() || c < '0' || c > '9') {
                return false;
            }
            value = value * 10 + (c - '0');
            ++_at;
        }
        return true;
    }
    // One to seven fraction digits as ticks; more digits are read and dropped.
    bool Fraction(std::int64_t& ticks)
    {
        ticks = 0;
        int count = 0;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
            if (count < 7) {
                ticks = ticks * 10 + (Peek() - '0');
            }
            ++count;
            ++_at;
        }
        // Scales short fractions up to seven digits: ".5" reads 5, is multiplied by ten six times
        // and becomes 5000000 ticks, half a second.
        for (int i = count; i < 7; ++i) {
            ticks *= 10;
        }
        return count > 0;
    }

private:
    std::string_view _text;
    size_t _at = 0;
};

bool ValidDate(int year, int month, int day)
{
    // The month test must come before DaysInMonth, which throws on a bad month; TryParse relies on
    // getting false here.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DateTime::DaysInMonth(year, month);
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind)
{
    if (ticks < 0 || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException("ticks");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind)
{
    if (!ValidDate(year, month, day)) {
        throw ArgumentOutOfRangeException("year, month, day");
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeException("hour, minute, second");
    }
    if (millisecond < 0 || millisecond > 999) {
        throw ArgumentOutOfRangeException("millisecond");
    }
    // The checks above keep the sum within 0 ..= MaxTicks, as the latest accepted input is
    // 9999-12-31 23:59:59.999.
    _ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds)
{
    // Tested before multiplying, so a huge argument cannot overflow. The accepted range is
    // -62135596800 to 253402300799, the first and last whole seconds a DateTime can hold.
    if (seconds < -UnixEpochTicks / TimeSpan::TicksPerSecond || seconds > (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond) {
        throw ArgumentOutOfRangeException("seconds");
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds)
{
    const std::int64_t perMs = TimeSpan::TicksPerMillisecond;
    // Same bounds as for seconds, at millisecond resolution and again ahead of the multiplication.
    if (milliseconds < -UnixEpochTicks / perMs || milliseconds > (MaxTicks - UnixEpochTicks) / perMs) {
        throw ArgumentOutOfRangeException("milliseconds");
    }
    return DateTime(UnixEpochTicks + milliseconds * perMs, DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps Days[month - 1] inside the table. The year is not checked, so callers that need 1 to
    // 9999 test it themselves.
    if (month < 1 || month > 12) {
        throw ArgumentOutOfRangeException("month");
    }
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

DateTime::Civil DateTime::CivilDate() const
{
    // Inverse of DaysFromCivil: shifts the count to start at 0000-03-01. Tick 0 gives z = 306, the
    // days from there to 0001-01-01.
    const std::int64_t z = _ticks / TimeSpan::TicksPerDay - DaysTo1970 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days so that dividing by 365 yields the year. The last term handles the
    // final day of the era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give
    // 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month counted from March = 0. Day 306 gives 1532 / 153 = 10, which the lines below turn into
    // day 1 of month 1.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the previous March-based year, so they get the one
    // back.
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// These three getters each repeat the whole conversion; code that needs several parts calls
// CivilDate once instead.
int DateTime::Year() const { return CivilDate().year; }
int DateTime::Month() const { return CivilDate().month; }
int DateTime::Day() const { return CivilDate().day; }

int DateTime::DayOfYear() const
{
    const Civil c = CivilDate();
    // Subtracts the day number of 1 January and adds one, so 1 January is day 1.
    return static_cast<int>(_ticks / TimeSpan::TicksPerDay - DaysFromCivil(c.year, 1, 1)) + 1;
}

Engine::DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    // Compares with the room left on either side rather than adding first, since the sum itself
    // could overflow.
    if (ticks > MaxTicks - _ticks || ticks < -_ticks) {
        throw ArgumentOutOfRangeException("value");
    }
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMonths(int months) const
{
    // Keeps the int arithmetic below far from overflow. 120000 months is 10000 years, more than
    // the whole supported range.
    if (months < -120000 || months > 120000) {
        throw ArgumentOutOfRangeException("months");
    }
    const Civil c = CivilDate();
    // Months as one running number: January 2024 plus 1 is 2024 * 12 + 0 + 1 = 24289, which splits
    // into year 2024 and month 2.
    const int index = c.year * 12 + (c.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    // Has to precede DaysInMonth, because a negative index can also produce a month below 1.
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException("months");
    }
    const int day = c.day < DaysInMonth(year, month) ? c.day : DaysInMonth(year, month);
    // The time of day is carried over unchanged from the remainder of the ticks.
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const
{
    // Bounds the value before it is multiplied by 12, matching the limit in AddMonths. 29 February
    // plus one year becomes 28 February.
    if (years < -10000 || years > 10000) {
        throw ArgumentOutOfRangeException("years");
    }
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const
{
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    // Near either end of the range the offset can push the ticks outside it; such values stick at
    // the limit instead of throwing.
    return DateTime(ClampTicks(UtcTicksFromLocal(_ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(ClampTicks(_ticks + LocalOffsetAtUtc(_ticks)), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixTimeSeconds() const
{
    // Floors, so half a second before the epoch gives -1 and not 0.
    return FloorDiv(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const
{
    return FloorDiv(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const
{
    if (format.empty()) {
        format = "G";
    }
    if (format.size() == 1) {
        format = StandardPattern(format[0]);
    }
    const Civil c = CivilDate();
    const int hour = Hour();
    // Ticks within the current second, 0 to 9999999.
    const auto fraction = static_cast<std::uint32_t>(_ticks % TimeSpan::TicksPerSecond);
    // Evaluated when a K or z token needs it, as it calls the C library. Unspecified values count
    // as local here.
    auto localOffset = [this] {
        if (_kind == DateTimeKind::Utc) {
            return std::int64_t{0};
        }
        return _ticks - UtcTicksFromLocal(_ticks);
    };

    std::string text;
    for (const FormatToken& token : TokenizeFormat(format, "yMdhHmsfFtKz", true)) {
        const int n = token.count;
        switch (token.specifier) {
        case 0: text += token.literal; break;
        case 'y':
            // Up to two letters print the year within its century, so 2005 gives "5" for y and
            // "05" for yy. Longer runs pad the full year: year 5 as yyyy is "0005".
            text += n <= 2 ? PadNumber(c.year % 100, n) : PadNumber(c.year, n);
            break;
        case 'M':
            if (n <= 2) {
                text += PadNumber(c.month, n);
            } else {
                const std::string name = MonthNames[c.month - 1];
                text += n == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'd':
            if (n <= 2) {
                text += PadNumber(c.day, n);
            } else {
                const std::string name = DayNames[static_cast<int>(DayOfWeek())];
                text += n == 3 ? name.substr(0, 3) : name;
            }
            break;
        // Midnight and noon both show as 12; 13 shows as 1.
        case 'h': text += PadNumber(hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1); break;
        case 'H': text += PadNumber(hour, n >= 2 ? 2 : 1); break;
        case 'm': text += PadNumber(Minute(), n >= 2 ? 2 : 1); break;
        case 's': text += PadNumber(Second(), n >= 2 ? 2 : 1); break;
        case 'f':
        case 'F': {
            if (n > 7) {
                throw FormatException();
            }
            // Padding to seven digits first keeps leading zeros: 5 ms is 50000 ticks, "0050000",
            // and fff takes "005". Digits beyond n are cut off, not rounded.
            std::string digits = PadNumber(fraction, 7).substr(0, static_cast<size_t>(n));
            if (token.specifier == 'F') {
                while (!digits.empty() && digits.back() == '0') {
                    digits.pop_back();
                }
                // A dropped fraction takes its separator with it.
                if (digits.empty() && !text.empty() && text.back() == '.') {
                    text.pop_back();
                }
            }
            text += digits;
            break;
        }
        case 't':
            text += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
            break;
        case 'K':
            // An Unspecified value adds nothing for K, while z still prints the local offset for
            // it.
            if (_kind == DateTimeKind::Utc) {
                text += 'Z';
            } else if (_kind == DateTimeKind::Local) {
                text += OffsetText(localOffset(), 3);
            }
            break;
        default: // z
            text += OffsetText(localOffset(), n);
            break;
        }
    }
    return text;
}

bool DateTime::TryParse(std::string_view text, DateTime& result)
{
    // Clears the output first, so after a failure it holds tick 0 with Unspecified kind.
    result = DateTime();
    Scanner in(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    // The first two digits are a month or the start of a year; the character after them decides
    // which form is read.
    int first = 0;
    if (!in.Number(2, first)) {
        return false;
    }
    if (in.Accept('/')) {
        // MM/dd/yyyy[ HH:mm:ss]
        month = first;
        if (!in.Number(2, day) || !in.Accept('/') || !in.Number(4, year)) {
            return false;
        }
        // Once the space is consumed the full HH:mm:ss must follow.
        if (in.Accept(' ') && !(in.Number(2, hour) && in.Accept(':') && in.Number(2, minute) && in.Accept(':') &&
                                in.Number(2, second))) {
            return false;
        }
    } else {
        int rest = 0;
        if (!in.Number(2, rest) || !in.Accept('-') || !in.Number(2, month) || !in.Accept('-') || !in.Number(2, day)) {
            return false;
        }
        // "2024" arrives as 20 and 24: 20 * 100 + 24.
        year = first * 100 + rest;
        if (in.Accept('T') || in.Accept(' ')) {
            if (!in.Number(2, hour) || !in.Accept(':') || !in.Number(2, minute)) {
                return false;
            }
            // Seconds are optional, and a fraction is accepted only after them.
            if (in.Accept(':')) {
                if (!in.Number(2, second)) {
                    return false;
                }
                if (in.Accept('.') && !in.Fraction(fraction)) {
                    return false;
                }
            }
        }
    }
    // Checking here makes bad fields return false instead of throwing from the constructor. Upper
    // bounds are enough for the time, as Number cannot yield a negative value.
    if (!ValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    // The fraction is below one second, so even 9999-12-31 23:59:59.9999999 lands exactly on
    // MaxTicks.
    const std::int64_t ticks = DateTime(year, month, day, hour, minute, second)._ticks + fraction;

    if (in.AtEnd()) {
        result = DateTime(ticks, DateTimeKind::Unspecified);
        return true;
    }
    if (in.Accept('Z') && in.AtEnd()) {
        result = DateTime(ticks, DateTimeKind::Utc);
        return true;
    }
    const char sign = in.Peek();
    if (sign != '+' && sign != '-') {
        return false;
    }
    in.Accept(sign);
    int offsetHours = 0, offsetMinutes = 0;
    if (!in.Number(2, offsetHours) || !in.Accept(':') || !in.Number(2, offsetMinutes) || !in.AtEnd() ||
        offsetHours > 14 || offsetMinutes > 59) {
        return false;
    }
    // The offset is how far the written time is ahead of UTC, so it is subtracted: 12:00+02:00 is
    // 10:00 UTC.
    const std::int64_t offset = (offsetHours * 60 + offsetMinutes) * TimeSpan::TicksPerMinute * (sign == '-' ? -1 : 1);
    const std::int64_t utc = ticks - offset;
    // An offset can move a valid date past either end of the range, where the DateTime constructor
    // would throw.
    if (utc < 0 || utc > MaxTicks) {
        return false;
    }
    result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    return true;
}

DateTime DateTime::Parse(std::string_view text)
{
    DateTime result;
    if (!TryParse(text, result)) {
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    }
    return result;
}

} // namespace Engine
