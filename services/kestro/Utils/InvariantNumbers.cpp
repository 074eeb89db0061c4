/*
 * Trims the text, drops one leading plus, lets std::from_chars read the number and then requires
 * that the whole text was used. The two integer parsers share one template and differ in their
 * type and overflow message, while the double parser adds a character filter and a finiteness
 * check. Nothing is kept between calls, and a rejected text surfaces as NumberFormatError.
 */
#include "services/kestro/Utils/InvariantNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kestro::Utils {
namespace {

constexpr const char* BadFormat = "Input string was not in a correct format.";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// from_chars takes '-' but not '+'; a lone sign or a doubled sign is malformed.
std::string_view StripPlus(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and then parse as -5.
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            throw NumberFormatError(BadFormat);
    }
    return text;
}

template <typename T>
T ParseInteger(std::string_view text, const char* overflowMessage)
{
    text = StripPlus(Trim(text));
    if (text.empty())
        throw NumberFormatError(BadFormat);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow is told apart from bad text first, so "3000000000" read as an Int32 gets the range
    // message and not the format one.
    if (error == std::errc::result_out_of_range)
        throw NumberFormatError(overflowMessage);
    // from_chars stops at the first character it cannot use and still reports success: "12.5"
    // gives 12 with end at the point, which only the end comparison rejects.
    if (error != std::errc{} || end != text.data() + text.size())
        throw NumberFormatError(BadFormat);
    return value;
}

} // namespace

std::int64_t InvariantNumbers::ParseInt64(std::string_view text)
{
    return ParseInteger<std::int64_t>(text, "Value was either too large or too small for an Int64.");
}

std::int32_t InvariantNumbers::ParseInt32(std::string_view text)
{
    return ParseInteger<std::int32_t>(text, "Value was either too large or too small for an Int32.");
}

double InvariantNumbers::ParseDouble(std::string_view text)
{
    text = StripPlus(Trim(text));
    // from_chars would also read "inf", "nan" and hexadecimal forms: only plain decimals pass.
    if (text.empty())
        throw NumberFormatError(BadFormat);
    // Checks characters, not their order: "1-2" passes here and is rejected below, because
    // from_chars stops before the minus.
    for (char c : text) {
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+';
        if (!allowed)
            throw NumberFormatError(BadFormat);
    }
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range || (error == std::errc{} && !std::isfinite(value)))
        throw NumberFormatError("Value was either too large or too small for a Double.");
    if (error != std::errc{} || end != text.data() + text.size())
        throw NumberFormatError(BadFormat);
    return value;
}

} // namespace kestro::Utils
