#include "engine/render/PngEmptyChunks.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Engine {
namespace {

constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 4> ImageData = {'I', 'D', 'A', 'T'};
// Length and type before a chunk's data, and with the checksum after it.
constexpr std::size_t ChunkHeader = 8;
constexpr std::size_t ChunkFrame = 12;

std::uint32_t BigEndian32(const std::uint8_t* at)
{
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

} // namespace

std::optional<std::vector<std::uint8_t>> PngEmptyChunks::Dropped(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < Signature.size() || !std::equal(Signature.begin(), Signature.end(), bytes.begin())) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> kept;
    std::size_t at = Signature.size();
    std::size_t copiedTo = 0; // bytes before this are in kept already
    // The decoder acts on a chunk once its length and type are read, checksum or not.
    while (bytes.size() - at >= ChunkHeader) {
        const std::uint32_t length = BigEndian32(&bytes[at]);
        if (length == 0 && std::equal(ImageData.begin(), ImageData.end(), &bytes[at + 4])) {
            if (!kept) kept.emplace().reserve(bytes.size());
            kept->insert(kept->end(), bytes.begin() + static_cast<std::ptrdiff_t>(copiedTo),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at));
            copiedTo = std::min(at + ChunkFrame, bytes.size());
        }
        if (length > bytes.size() - at || bytes.size() - at - length < ChunkFrame) break; // the decoder reports the rest
        at += ChunkFrame + length;
    }
    if (kept) kept->insert(kept->end(), bytes.begin() + static_cast<std::ptrdiff_t>(copiedTo), bytes.end());
    return kept;
}

} // namespace Engine
