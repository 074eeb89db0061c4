/*
 * Stores a duration as one signed 64-bit tick count and converts it to and from units, components
 * and text. The factories and arithmetic throw when a result does not fit rather than wrap.
 * Formatting first splits the ticks into Parts, an unsigned size plus a sign flag, which the
 * constant, general and custom layouts share. Parsing reads the constant layout back in one pass
 * from left to right, and Parse only adds an exception to TryParse.
 */
#include "engine/core/TimeSpan.h"

#include "engine/core/Exceptions.h"
#include "engine/core/FormatPattern.h"

#include <cmath>

namespace Engine {

namespace {

constexpr const char* TooLong = "TimeSpan overflowed because the duration is too long.";

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit)
{
    // NaN has to be caught first, since it compares false against both limits below and would
    // reach the cast. Infinities are stopped by those limits.
    if (std::isnan(value)) {
        throw ArgumentOutOfRangeException("value");
    }
    // Rounds to the nearest whole tick, with halves going away from zero.
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 itself does not fit.
    if (ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0) {
        throw OverflowException(TooLong);
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// The span's size split into units, without overflowing on MinValue.
struct Parts {
    bool negative = false;
    std::uint64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::uint32_t fraction = 0; // ticks within the second, 0..9999999

    explicit Parts(std::int64_t ticks)
    {
        negative = ticks < 0;
        // Negating in unsigned arithmetic gives 2^63 for the minimum value, which has no positive
        // signed counterpart.
        const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
        const auto perDay = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
        days = magnitude / perDay;
        const std::uint64_t rest = magnitude % perDay;
        hours = static_cast<int>(rest / TimeSpan::TicksPerHour);
        // The division counts all minutes in the day so far, and the remainder drops the full
        // hours: 2 h 3 min is 123 minutes, which leaves 3.
        minutes = static_cast<int>(rest / TimeSpan::TicksPerMinute % 60);
        seconds = static_cast<int>(rest / TimeSpan::TicksPerSecond % 60);
        fraction = static_cast<std::uint32_t>(rest % TimeSpan::TicksPerSecond);
    }
};

// The first `digits` of the seven fraction digits; trimmed drops trailing zeros.
std::string Fraction(std::uint32_t fraction, int digits, bool trimmed)
{
    // Padding to seven digits keeps leading zeros: 500000 ticks is 0500000, so two digits give 05.
    // Further digits are cut off, not rounded.
    std::string text = PadNumber(fraction, 7).substr(0, static_cast<size_t>(digits));
    if (trimmed) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
    }
    return text;
}

std::string Constant(const Parts& p)
{
    std::string text = p.negative ? "-" : "";
    // Days and fraction appear only when they are not zero: 1 day, 2 h, 3 min and 4.5 s gives
    // 1.02:03:04.5000000, while 4 s gives 00:00:04.
    if (p.days != 0) {
        text += std::to_string(p.days) + ".";
    }
    text += PadNumber(p.hours, 2) + ":" + PadNumber(p.minutes, 2) + ":" + PadNumber(p.seconds, 2);
    if (p.fraction != 0) {
        text += '.';
        text += PadNumber(p.fraction, 7);
    }
    return text;
}

std::string Custom(const Parts& p, std::string_view format)
{
    std::string text;
    for (const FormatToken& token : TokenizeFormat(format, "dhmsfF", false)) {
        const int n = token.count;
        switch (token.specifier) {
        // Specifier 0 marks literal text, which is copied as it is.
        case 0: text += token.literal; break;
        case 'd':
            // Eight digits are enough for the largest day count, 10675199.
            if (n > 8) {
                throw FormatException();
            }
            text += PadNumber(static_cast<long long>(p.days), n);
            break;
        case 'h':
        case 'm':
        case 's': {
            if (n > 2) {
                throw FormatException();
            }
            const int value = token.specifier == 'h' ? p.hours : (token.specifier == 'm' ? p.minutes : p.seconds);
            text += PadNumber(value, n);
            break;
        }
        // For half a second, ff gives 50 and FF gives 5; on a whole second FF gives nothing.
        default: // f, F
            if (n > 7) {
                throw FormatException();
            }
            text += Fraction(p.fraction, n, token.specifier == 'F');
            break;
        }
    }
    return text;
}

bool ReadNumber(std::string_view text, size_t& at, int minDigits, int maxDigits, std::uint64_t& value)
{
    const size_t start = at;
    value = 0;
    // Stops at maxDigits even if more digits follow. The extra digit then fails the caller's check
    // for a separator or the end of the text. The callers ask for at most 8 digits, so value
    // cannot overflow.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && static_cast<int>(at - start) < maxDigits) {
        value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
        ++at;
    }
    return static_cast<int>(at - start) >= minDigits;
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
{
    // In milliseconds the sum of int components cannot overflow 64 bits; in ticks it can.
    const std::int64_t totalMs =
        ((static_cast<std::int64_t>(days) * 24 * 3600) + static_cast<std::int64_t>(hours) * 3600 +
         static_cast<std::int64_t>(minutes) * 60 + seconds) * 1000 + milliseconds;
    // Dividing the limits instead of multiplying the total keeps the test itself from overflowing,
    // and makes the multiplication below fit.
    if (totalMs > INT64_MAX / TicksPerMillisecond || totalMs < INT64_MIN / TicksPerMillisecond) {
        throw ArgumentOutOfRangeException("TimeSpan");
    }
    _ticks = totalMs * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }

TimeSpan TimeSpan::Add(TimeSpan other) const
{
    std::int64_t sum = 0;
    // The builtin reports overflow without performing a signed overflow, which would be undefined
    // behaviour.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
        throw OverflowException(TooLong);
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const
{
    std::int64_t difference = 0;
    // Subtracts directly rather than adding the negated value, because Negate throws for the
    // minimum value even where the difference fits, as in -1 tick minus the minimum.
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) {
        throw OverflowException(TooLong);
    }
    return TimeSpan(difference);
}

TimeSpan TimeSpan::Negate() const
{
    // The negative range reaches one tick further than the positive one, so this value alone has
    // no negation.
    if (_ticks == INT64_MIN) {
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Duration() const
{
    if (_ticks == INT64_MIN) {
        throw OverflowException("The duration cannot be returned for TimeSpan.MinValue because the absolute value of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

std::string TimeSpan::ToString() const { return Constant(Parts(_ticks)); }

std::string TimeSpan::ToString(std::string_view format) const
{
    const Parts p(_ticks);
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        return Constant(p);
    }
    if (format == "g" || format == "G") {
        // For 1 h, 2 min and 3.5 s, g gives 1:02:03.5 and G gives 0:01:02:03.5000000.
        const bool full = format == "G";
        std::string text = p.negative ? "-" : "";
        if (full || p.days != 0) {
            text += std::to_string(p.days) + ":";
        }
        text += PadNumber(p.hours, full ? 2 : 1) + ":" + PadNumber(p.minutes, 2) + ":" + PadNumber(p.seconds, 2);
        const std::string fraction = Fraction(p.fraction, 7, !full);
        if (!fraction.empty()) {
            text += "." + fraction;
        }
        return text;
    }
    // Any other single letter is refused rather than taken as a custom pattern, so a lone h throws
    // while hh reaches Custom.
    if (format.size() == 1) {
        throw FormatException();
    }
    return Custom(p, format);
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result)
{
    // Set up front, so every failing return leaves the caller with zero.
    result = Zero();
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    at += negative ? 1 : 0;
    // The first number is days if a dot follows and hours if not, so it goes into its own variable
    // until the next character is seen.
    std::uint64_t first = 0, days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (!ReadNumber(text, at, 1, 8, first)) {
        return false;
    }
    if (at < text.size() && text[at] == '.') {
        days = first;
        ++at;
        if (!ReadNumber(text, at, 1, 2, hours)) {
            return false;
        }
    } else {
        hours = first;
    }
    // The order matters: the bounds test guards the read, the read consumes the colon, and only
    // then are the two digits taken.
    if (at >= text.size() || text[at++] != ':' || !ReadNumber(text, at, 2, 2, minutes)) {
        return false;
    }
    if (at >= text.size() || text[at++] != ':' || !ReadNumber(text, at, 2, 2, seconds)) {
        return false;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        const size_t start = at;
        if (!ReadNumber(text, at, 1, 7, fraction)) {
            return false;
        }
        // Scales the digits given up to ticks: .5 is read as 5 and multiplied by ten six times,
        // giving 5000000.
        for (size_t digits = at - start; digits < 7; ++digits) {
            fraction *= 10;
        }
    }
    // Rejects leftover text and out-of-range components, so 24:00:00 fails and has to be written
    // 1.00:00:00. The cap on days also keeps the unsigned sum below from wrapping.
    if (at != text.size() || days > 10675199 || hours > 23 || minutes > 59 || seconds > 59) {
        return false;
    }
    const std::uint64_t dayTicks = static_cast<std::uint64_t>(TicksPerDay);
    const std::uint64_t magnitude = days * dayTicks + hours * TicksPerHour + minutes * TicksPerMinute +
                                    seconds * TicksPerSecond + fraction;
    if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) {
        return false;
    }
    const auto ticks = static_cast<std::int64_t>(magnitude);
    result = TimeSpan(negative ? -ticks : ticks);
    return true;
}

TimeSpan TimeSpan::Parse(std::string_view text)
{
    TimeSpan result;
    if (!TryParse(text, result)) {
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
    }
    return result;
}

} // namespace Engine
