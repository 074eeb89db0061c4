#include "core/save/StringEncryptionHelper.h"

#include <cstdint>

namespace Persistent {

namespace {

void Scramble(std::u16string& units, std::size_t from)
{
    for (std::size_t i = from; i < units.size(); ++i) units[i] = static_cast<char16_t>(units[i] ^ StringEncryptionHelper::Key);
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

std::string StringEncryptionHelper::Encrypt(std::string_view text)
{
    // Text from our own serialiser is valid UTF-8; anything else is replaced unit by unit
    // rather than dropped, so a write never fails here.
    std::u16string units = ToUtf16(text).value_or(std::u16string());
    if (units.empty() && !text.empty()) {
        for (unsigned char byte : text) units.push_back(byte < 0x80 ? char16_t(byte) : u'\uFFFD');
    }
    Scramble(units, 0);
    units.insert(0, Marker);
    return ToUtf8(units).value_or(std::string());
}

std::optional<std::string> StringEncryptionHelper::Decrypt(std::string_view text)
{
    std::optional<std::u16string> units = ToUtf16(text);
    if (!units || units->size() < Marker.size()) return std::nullopt;
    units->erase(0, Marker.size());
    Scramble(*units, 0);
    return ToUtf8(*units);
}

std::optional<std::u16string> StringEncryptionHelper::ToUtf16(std::string_view text)
{
    std::u16string units;
    units.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t code = 0;
        std::size_t length = 0;
        if (lead < 0x80) { code = lead; length = 1; }
        else if ((lead & 0xE0) == 0xC0) { code = lead & 0x1F; length = 2; }
        else if ((lead & 0xF0) == 0xE0) { code = lead & 0x0F; length = 3; }
        else if ((lead & 0xF8) == 0xF0) { code = lead & 0x07; length = 4; }
        else return std::nullopt;
        if (i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are malformed.
        static constexpr char32_t MinimumForLength[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < MinimumForLength[length] || code > 0x10FFFF || IsHighSurrogate(code) || IsLowSurrogate(code))
            return std::nullopt;
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return units;
}

std::optional<std::string> StringEncryptionHelper::ToUtf8(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (IsLowSurrogate(code)) return std::nullopt;
        if (IsHighSurrogate(code)) {
            if (i + 1 >= text.size() || !IsLowSurrogate(text[i + 1])) return std::nullopt;
            code = 0x10000 + ((code - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            ++i;
        }
        if (code < 0x80) {
            bytes.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | (code >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | (code >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | (code >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return bytes;
}

} // namespace Persistent
