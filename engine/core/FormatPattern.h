#pragma once
// Splits a custom date or time-span format ("yyyy-MM-dd", "hh\:mm\:ss") into runs of one
// specifier letter and literal text. 'quoted' and "quoted" text and \x are literals; %x makes
// a single letter a specifier.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct FormatToken {
    char specifier = 0; // 0 for literal text
    int count = 0;      // how many times the letter repeats
    std::string literal;
};

// Throws FormatException on an unterminated quote, a trailing '\' or '%', and, when
// otherCharsAreLiteral is false, on any character that is neither a specifier nor escaped.
std::vector<FormatToken> TokenizeFormat(std::string_view format, std::string_view specifiers, bool otherCharsAreLiteral);

// value in decimal, at least width digits.
std::string PadNumber(long long value, int width);

} // namespace Engine
