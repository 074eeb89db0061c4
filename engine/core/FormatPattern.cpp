/*
 * Breaks a format string into tokens in a single left-to-right pass, and pads the numbers that
 * callers print for them. "yyyy-MM" becomes y with count 4, the literal "-", and M with count 2.
 */
#include "engine/core/FormatPattern.h"

#include "engine/core/Exceptions.h"

namespace Engine {

std::vector<FormatToken> TokenizeFormat(std::string_view format, std::string_view specifiers, bool otherCharsAreLiteral)
{
    std::vector<FormatToken> tokens;
    auto addLiteral = [&tokens](std::string_view text) {
        // Neighbouring literal pieces, quoted, escaped or plain, are joined into one token; a new
        // one starts after a specifier.
        if (tokens.empty() || tokens.back().specifier != 0) {
            tokens.push_back({});
        }
        tokens.back().literal += text;
    };
    auto isSpecifier = [specifiers](char c) { return specifiers.find(c) != std::string_view::npos; };

    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) {
                throw FormatException();
            }
            addLiteral(format.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '\\') {
            if (i + 1 >= format.size()) {
                throw FormatException();
            }
            addLiteral(format.substr(i + 1, 1));
            i += 2;
        } else if (c == '%') {
            if (i + 1 >= format.size() || !isSpecifier(format[i + 1])) {
                throw FormatException();
            }
            // Count is fixed at 1 and the scan resumes after the letter, so "%dd" gives two single
            // d tokens rather than one dd.
            tokens.push_back({format[i + 1], 1, {}});
            i += 2;
        } else if (isSpecifier(c)) {
            size_t end = i;
            while (end < format.size() && format[end] == c) {
                ++end;
            }
            tokens.push_back({c, static_cast<int>(end - i), {}});
            i = end;
        } else if (otherCharsAreLiteral) {
            addLiteral(format.substr(i, 1));
            ++i;
        } else {
            throw FormatException();
        }
    }
    return tokens;
}

std::string PadNumber(long long value, int width)
{
    // Width counts digits without the sign: -5 at width 2 gives "-05". Longer numbers are not cut.
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

} // namespace Engine
