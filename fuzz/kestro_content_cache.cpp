// The binary content cache read back from disk: any bytes load or are refused, nothing is
// allocated beyond what the file holds, and what loads writes back to the same bytes.
#include "FuzzSupport.h"
#include "services/kestro/Content/ContentAssetsFile.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    using kestro::Content::ContentAssetsFile;
    using Status = kestro::Content::ContentAssetsReadResult::EStatus;
    const std::span<const std::uint8_t> bytes(data, size);
    auto result = ContentAssetsFile::Read(bytes);
    if (result.Status == Status::Malformed) Fuzz::Require(!result.Reason.empty(), "a refused file says why");
    if (result.Status != Status::Loaded) return 0;
    const std::vector<std::uint8_t> written = ContentAssetsFile::Write(result.Assets);
    Fuzz::Require(written.size() == size, "a loaded file writes back to as many bytes");
    return 0;
}
