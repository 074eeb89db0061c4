#include "core/save/StringEncryptionHelper.h"

#include <cstdint>

namespace Persistent {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The next code point of valid UTF-8 and its length; length 0 for a malformed sequence.
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};

Decoded DecodeAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) { length = 2; code = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; code = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; code = lead & 0x07; }
    else return {};
    if (at + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return {};
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, encoded surrogates and values past the last code point are malformed.
    static constexpr char32_t MinimumForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < MinimumForLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

void Encode(char32_t code, std::string& out)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// A code point whose UTF-16 units are each combined with the key. A code point past the basic
// plane is two surrogates holding ten bits each; the key, below 0x400, changes only those bits.
char32_t Scramble(char32_t code)
{
    if (code < 0x10000) return code ^ StringEncryptionHelper::Key;
    const char32_t bits = code - 0x10000;
    const char32_t high = (bits >> 10) ^ StringEncryptionHelper::Key;
    const char32_t low = (bits & 0x3FF) ^ StringEncryptionHelper::Key;
    return 0x10000 + (high << 10) + low;
}

// Scrambles text straight from UTF-8 to UTF-8 after skipping `skipUnits` UTF-16 units. None
// when the text is malformed (strict) or the skip splits a surrogate pair.
std::optional<std::string> Transform(std::string_view text, std::size_t skipUnits, bool strict, std::string out)
{
    out.reserve(out.size() + text.size() * 2);
    std::size_t at = 0;
    while (at < text.size()) {
        Decoded next = DecodeAt(text, at);
        if (next.length == 0) {
            if (strict) return std::nullopt;
            next = {Replacement, 1};
        }
        at += next.length;
        const std::size_t units = next.code < 0x10000 ? 1 : 2;
        if (skipUnits > 0) {
            if (units > skipUnits) return std::nullopt; // would leave half a pair behind
            skipUnits -= units;
            continue;
        }
        Encode(Scramble(next.code), out);
    }
    if (skipUnits > 0) return std::nullopt;
    return out;
}

} // namespace

std::string StringEncryptionHelper::Encrypt(std::string_view text)
{
    return *Transform(text, 0, false, std::string(Marker));
}

std::optional<std::string> StringEncryptionHelper::Decrypt(std::string_view text)
{
    return Transform(text, MarkerUnits, true, std::string());
}

} // namespace Persistent
