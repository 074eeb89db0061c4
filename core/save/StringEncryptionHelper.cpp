#include "core/save/StringEncryptionHelper.h"

#include "engine/text/Utf8.h"

#include <array>
#include <cstdint>

namespace Persistent {

namespace {

using Engine::Utf8;
using Engine::Utf8Strictness;

// A code point whose UTF-16 units are each combined with the key. A code point past the basic
// plane is two surrogates holding ten bits each; the key, below 0x400, changes only those bits.
constexpr char32_t Scramble(char32_t code)
{
    if (code < 0x10000) return code ^ StringEncryptionHelper::Key;
    const char32_t bits = code - 0x10000;
    const char32_t high = (bits >> 10) ^ StringEncryptionHelper::Key;
    const char32_t low = (bits & 0x3FF) ^ StringEncryptionHelper::Key;
    return 0x10000 + (high << 10) + low;
}

// The UTF-8 of each scrambled ASCII character: one or two bytes, since the key is below 0x400.
struct ScrambledAscii {
    char Bytes[2] = {};
    std::uint8_t Length = 0;
};

constexpr std::array<ScrambledAscii, 128> MakeScrambledAsciiTable()
{
    static_assert(StringEncryptionHelper::Key < 0x400);
    std::array<ScrambledAscii, 128> table{};
    for (char32_t c = 0; c < 128; ++c) {
        const char32_t code = Scramble(c);
        ScrambledAscii& entry = table[c];
        if (code < 0x80) {
            entry.Bytes[0] = static_cast<char>(code);
            entry.Length = 1;
        } else {
            entry.Bytes[0] = static_cast<char>(0xC0 | (code >> 6));
            entry.Bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
            entry.Length = 2;
        }
    }
    return table;
}

constexpr std::array<ScrambledAscii, 128> ScrambledAsciiTable = MakeScrambledAsciiTable();

// Scrambles text straight from UTF-8 to UTF-8 after skipping `skipUnits` UTF-16 units, behind
// prefix. False when the text is malformed (refuseMalformed) or the skip splits a surrogate pair.
// The result replaces what out held.
bool Transform(std::string_view text, std::size_t skipUnits, bool refuseMalformed, std::string_view prefix, std::string& out)
{
    // Saves are large and this runs on every write, so code points are written through a
    // pointer into a small buffer that is appended in bulk, not a byte at a time.
    out.clear();
    out.reserve(prefix.size() + text.size() * 2);
    out.append(prefix);
    char chunk[1024];
    char* write = chunk;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t at = 0;
    while (at < text.size()) {
        if (write > chunk + sizeof chunk - 4) { // a code point is at most four bytes
            out.append(chunk, write);
            write = chunk;
        }
        // Plain ASCII, nearly all of a save, needs no decoding: its scrambled bytes come from
        // a table, a run at a time.
        if (bytes[at] < 0x80 && skipUnits == 0) {
            const char* room = chunk + sizeof chunk - 2;
            while (at < text.size() && bytes[at] < 0x80 && write <= room) {
                const ScrambledAscii& scrambled = ScrambledAsciiTable[bytes[at]];
                write[0] = scrambled.Bytes[0];
                write[1] = scrambled.Bytes[1];
                write += scrambled.Length;
                ++at;
            }
            continue;
        }
        // Valid UTF-8 only, both ways: the scramble works on UTF-16 units, and an overlong form
        // or an encoded surrogate stands for none.
        Utf8::Decoded next = Utf8::DecodeAt(text, at, Utf8Strictness::Strict);
        if (next.Length == 0) {
            if (refuseMalformed) return false;
            next = {Utf8::Replacement, 1};
        }
        at += next.Length;
        const std::size_t units = next.Code < 0x10000 ? 1 : 2;
        if (skipUnits > 0) {
            if (units > skipUnits) return false; // would leave half a pair behind
            skipUnits -= units;
            continue;
        }
        write = Utf8::EncodeTo(Scramble(next.Code), write);
    }
    if (skipUnits > 0) return false;
    out.append(chunk, write);
    return true;
}

} // namespace

std::string StringEncryptionHelper::Encrypt(std::string_view text)
{
    std::string out;
    EncryptInto(text, out);
    return out;
}

void StringEncryptionHelper::EncryptInto(std::string_view text, std::string& out)
{
    Transform(text, 0, false, Marker, out);
}

std::optional<std::string> StringEncryptionHelper::Decrypt(std::string_view text)
{
    std::string out;
    if (!Transform(text, MarkerUnits, true, {}, out)) return std::nullopt;
    return out;
}

} // namespace Persistent
