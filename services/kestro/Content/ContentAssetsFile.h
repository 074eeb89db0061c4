#pragma once
// The byte layout of the content cache file: a signed 32-bit record count, then per record
// the nine asset fields in declared order. Little-endian; texts and bytes are a signed 32-bit
// length (-1 for none) and that many bytes.
#include "services/kestro/Content/ContentAsset.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kestro::Content {

struct ContentAssetsReadResult {
    enum class EStatus { Loaded, NegativeCount, Malformed };

    EStatus Status = EStatus::Loaded;
    std::vector<ContentAsset> Assets; // only when Loaded
    std::string Reason;               // what was wrong, when Malformed
};

class ContentAssetsFile {
public:
    static std::vector<std::uint8_t> Write(const std::vector<ContentAsset>& assets);
    // Every length is checked against the bytes left before anything is allocated, so a
    // corrupt file is reported, never trusted.
    static ContentAssetsReadResult Read(std::span<const std::uint8_t> bytes);
};

} // namespace kestro::Content
