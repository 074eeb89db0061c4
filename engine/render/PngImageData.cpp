#include "engine/render/PngImageData.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Engine {
namespace {

constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 4> ImageData = {'I', 'D', 'A', 'T'};
constexpr std::array<std::uint8_t, 4> ImageEnd = {'I', 'E', 'N', 'D'};
// Length and type before a chunk's data, and with the checksum after it.
constexpr std::size_t ChunkHeader = 8;
constexpr std::size_t ChunkFrame = 12;

bool IsPng(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= Signature.size() && std::equal(Signature.begin(), Signature.end(), bytes.begin());
}

std::uint32_t BigEndian32(const std::uint8_t* at)
{
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

bool IsType(std::span<const std::uint8_t> bytes, std::size_t chunk, const std::array<std::uint8_t, 4>& type)
{
    return std::equal(type.begin(), type.end(), bytes.begin() + static_cast<std::ptrdiff_t>(chunk + 4));
}

// Calls visit(start, length) for each chunk whose length and type are there (the decoder acts
// on a chunk once it has read them, checksum or not) up to the image's end or a chunk that
// runs past the data; visit returns false to stop.
template <typename Visit>
void ForEachChunk(std::span<const std::uint8_t> bytes, Visit visit)
{
    std::size_t at = Signature.size();
    while (bytes.size() - at >= ChunkHeader) {
        const std::uint32_t length = BigEndian32(&bytes[at]);
        if (!visit(at, length) || IsType(bytes, at, ImageEnd)) return;
        if (length > bytes.size() - at || bytes.size() - at - length < ChunkFrame) return;
        at += ChunkFrame + length;
    }
}

} // namespace

std::string PngImageData::Problem(std::span<const std::uint8_t> bytes)
{
    if (!IsPng(bytes)) return {};
    std::string problem;
    ForEachChunk(bytes, [&](std::size_t at, std::uint32_t length) {
        if (IsType(bytes, at, ImageData) && length > bytes.size() - at - ChunkHeader)
            problem = "a PNG image-data chunk claims " + std::to_string(length) + " bytes, more than the data holds";
        return problem.empty();
    });
    return problem;
}

std::optional<std::vector<std::uint8_t>> PngImageData::WithoutEmptyChunks(std::span<const std::uint8_t> bytes)
{
    if (!IsPng(bytes)) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> kept;
    std::size_t copiedTo = 0; // bytes before this are in kept already
    ForEachChunk(bytes, [&](std::size_t at, std::uint32_t length) {
        if (length == 0 && IsType(bytes, at, ImageData)) {
            if (!kept) kept.emplace().reserve(bytes.size());
            kept->insert(kept->end(), bytes.begin() + static_cast<std::ptrdiff_t>(copiedTo),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at));
            copiedTo = std::min(at + ChunkFrame, bytes.size());
        }
        return true;
    });
    if (kept) kept->insert(kept->end(), bytes.begin() + static_cast<std::ptrdiff_t>(copiedTo), bytes.end());
    return kept;
}

} // namespace Engine
