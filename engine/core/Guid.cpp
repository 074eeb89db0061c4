/*
 * Makes, reads and prints 16-byte ids. Reading first reduces the accepted spellings to 32 bare hex
 * digits, then places each digit pair through the table of printed positions. Printing walks the
 * same table, so a printed id parses back to the same bytes. Random ids come from a generator kept
 * per thread, which can be reseeded to make that thread's sequence repeat.
 */
#include "engine/core/Guid.h"

#include "engine/core/Exceptions.h"

#include <random>

namespace Engine {

namespace {

// Printed position of each stored byte: the first three groups are little-endian.
constexpr std::array<int, 16> TextOrder = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string_view Trim(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The 32 hex digits of text, or an empty string when its shape is not one of the accepted forms.
std::string DigitsOf(std::string_view text)
{
    text = Trim(text);
    // One matching pair is stripped, and blanks inside it are not trimmed. A mixed pair such as
    // "{...)" stays on and fails the length or digit test below.
    if (text.size() >= 2 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, text.size() - 2);
    }
    std::string digits;
    if (text.size() == 36) {
        for (size_t i = 0; i < text.size(); ++i) {
            const bool hyphenSlot = i == 8 || i == 13 || i == 18 || i == 23;
            // Rejects both a missing hyphen at a slot and a stray one elsewhere. The 32 characters
            // kept may still be non-hex, which the last loop catches.
            if (hyphenSlot != (text[i] == '-')) {
                return {};
            }
            if (!hyphenSlot) {
                digits += text[i];
            }
        }
    } else if (text.size() == 32) {
        digits = text;
    } else {
        return {};
    }
    for (char c : digits) {
        if (HexValue(c) < 0) {
            return {};
        }
    }
    return digits;
}

std::mt19937_64& IdEntropy()
{
    // Per thread, seeded from the device: ids never touch the game's generator.
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return engine;
}

} // namespace

// Reseeds the calling thread's engine only, since the engine is thread-local.
void Guid::SeedIds(std::uint64_t seed) { IdEntropy().seed(seed); }

Guid Guid::NewGuid()
{
    Bytes bytes{};
    auto& engine = IdEntropy();
    for (size_t i = 0; i < bytes.size(); i += 8) {
        // One 64-bit draw fills eight bytes, lowest byte first, so two draws make an id.
        std::uint64_t word = engine();
        for (size_t k = 0; k < 8; ++k) {
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
        }
    }
    // Version 4 in the high nibble of the third group (stored little-endian: byte 7),
    // RFC variant in the top bits of byte 8.
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);
    // Keeps the low six bits and forces the top two to 10: 0xFF becomes 0xBF, so the fourth
    // printed group starts with 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

bool Guid::TryParse(std::string_view text, Guid& result)
{
    const std::string digits = DigitsOf(text);
    if (digits.empty()) {
        // A failed parse overwrites the caller's value with the empty id.
        result = Empty();
        return false;
    }
    Bytes bytes{};
    for (size_t printed = 0; printed < 16; ++printed) {
        // Digits "a7" give 10 * 16 + 7 = 167. The first pair of the text lands in byte 3, because
        // the first group is stored reversed.
        const int value = HexValue(digits[printed * 2]) * 16 + HexValue(digits[printed * 2 + 1]);
        bytes[static_cast<size_t>(TextOrder[printed])] = static_cast<std::uint8_t>(value);
    }
    result = Guid(bytes);
    return true;
}

Guid Guid::Parse(std::string_view text)
{
    Guid result;
    if (!TryParse(text, result)) {
        throw FormatException("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
    }
    return result;
}

std::string Guid::ToString() const
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t printed = 0; printed < 16; ++printed) {
        if (printed == 4 || printed == 6 || printed == 8 || printed == 10) {
            text += '-';
        }
        const std::uint8_t b = _bytes[static_cast<size_t>(TextOrder[printed])];
        text += Hex[b >> 4];
        text += Hex[b & 0x0F];
    }
    return text;
}

// Arrays compare from the first element on, so comparing keys ranks ids as their printed text
// does: byte 3 weighs most, then byte 2.
Guid::Bytes Guid::TextOrderKey() const
{
    Bytes key{};
    for (size_t printed = 0; printed < 16; ++printed) {
        key[printed] = _bytes[static_cast<size_t>(TextOrder[printed])];
    }
    return key;
}

std::size_t Guid::Hash() const
{
    // FNV-1a over the bytes.
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : _bytes) {
        h = (h ^ b) * 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}

} // namespace Engine
