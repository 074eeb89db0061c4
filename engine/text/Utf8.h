#pragma once
// UTF-8 to code points and back: the engine's one decoder. How strict it is depends on the
// reader: text for display decodes leniently, text that must round-trip exactly (the save's
// scrambling) strictly. Malformed bytes decode as U+FFFD, one per bad byte, so a broken string
// still shows where it broke instead of vanishing.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// What a byte sequence that is well formed bit for bit but not valid UTF-8 decodes to.
enum class Utf8Strictness {
    // Only valid UTF-8: overlong forms, encoded surrogates and values past U+10FFFF are malformed.
    Strict,
    // Every lead byte with its continuation bytes decodes to the value they spell, overlong
    // forms, surrogates and values up to 0x1FFFFF included. Truncated sequences and bytes that
    // cannot start or continue one are malformed in both modes.
    Lenient,
};

class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    // One code point and the bytes it took; Length 0 for a malformed sequence.
    struct Decoded {
        char32_t Code = 0;
        std::size_t Length = 0;
    };

    // The code point starting at text[at] (at < text.size()).
    static Decoded DecodeAt(std::string_view text, std::size_t at, Utf8Strictness strictness);
    // Lenient unless told: the engine decodes text to show it.
    static std::u32string Decode(std::string_view text, Utf8Strictness strictness = Utf8Strictness::Lenient);

    // Writes code as UTF-8 at out, which has room for four bytes; returns the end of what it wrote.
    static char* EncodeTo(char32_t code, char* out);
    static std::string Encode(std::u32string_view text);
};

// Inline: the save's scrambling decodes and encodes every character of a save through these.
inline Utf8::Decoded Utf8::DecodeAt(std::string_view text, std::size_t at, Utf8Strictness strictness)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return {};
    }
    if (at + length > text.size())
        return {};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (next & 0x3F);
    }
    if (strictness == Utf8Strictness::Strict) {
        static constexpr char32_t MinimumForLength[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < MinimumForLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return {};
    }
    return {code, length};
}

inline char* Utf8::EncodeTo(char32_t code, char* out)
{
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

} // namespace Engine
