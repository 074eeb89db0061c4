#include "engine/render/JpegTableCheck.h"

#include <cstddef>

namespace Engine {
namespace {

constexpr std::uint8_t MarkerLead = 0xFF;
constexpr std::uint8_t StartOfImage = 0xD8;
constexpr std::uint8_t EndOfImage = 0xD9;
constexpr std::uint8_t DefineHuffmanTable = 0xC4;
constexpr std::size_t MaxCodesPerTable = 256;

// Reads like the decoder's stream: a byte past the end reads as zero.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _at >= _bytes.size(); }
    std::uint8_t Peek() const { return AtEnd() ? 0 : _bytes[_at]; }
    std::uint8_t Byte() { return AtEnd() ? 0 : _bytes[_at++]; }
    std::size_t Word()
    {
        const std::size_t high = Byte();
        return high << 8 | Byte();
    }
    void Skip(std::size_t count) { _at = count > _bytes.size() - _at ? _bytes.size() : _at + count; }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
};

bool HasNoLength(std::uint8_t marker)
{
    // Stuffed zero, the temporary marker, restart markers and a repeated start.
    return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == StartOfImage;
}

// The decoder reads tables until the segment's length is used up, whatever each table claims.
// False when a table claims too many codes; also ends the walk (done) where the decoder would
// refuse the segment itself.
bool TablesFit(Cursor& cursor, bool& done)
{
    long left = static_cast<long>(cursor.Word()) - 2;
    while (left > 0) {
        const std::uint8_t classAndId = cursor.Byte();
        if ((classAndId >> 4) > 1 || (classAndId & 15) > 3) {
            done = true;
            return true;
        }
        std::size_t codes = 0;
        for (int length = 0; length < 16; ++length) codes += cursor.Byte();
        if (codes > MaxCodesPerTable) return false;
        cursor.Skip(codes);
        left -= static_cast<long>(17 + codes);
    }
    done = left != 0;
    return true;
}

} // namespace

std::string JpegTableCheck::Problem(std::span<const std::uint8_t> bytes)
{
    // The decoder takes fill bytes before the start marker too.
    Cursor cursor(bytes);
    if (cursor.Byte() != MarkerLead) return {};
    while (cursor.Peek() == MarkerLead && !cursor.AtEnd()) cursor.Byte();
    if (cursor.Byte() != StartOfImage) return {};
    while (!cursor.AtEnd()) {
        // Entropy-coded data and stray bytes between segments are passed over to the next marker.
        if (cursor.Byte() != MarkerLead) continue;
        while (cursor.Peek() == MarkerLead && !cursor.AtEnd()) cursor.Byte();
        if (cursor.AtEnd()) break;
        const std::uint8_t marker = cursor.Byte();
        if (marker == EndOfImage) break;
        if (HasNoLength(marker)) continue;
        if (marker == DefineHuffmanTable) {
            bool done = false;
            if (!TablesFit(cursor, done)) return "a JPEG Huffman table holds more than 256 codes";
            if (done) break;
            continue;
        }
        const std::size_t length = cursor.Word();
        if (length < 2) break;
        cursor.Skip(length - 2);
    }
    return {};
}

} // namespace Engine
