#pragma once
// An asset with a stable id: sixteen bytes given once and never changed, which save data uses
// to refer to it.
#include "engine/core/Guid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Core::Catalogues {

class GuidAsset {
public:
    virtual ~GuidAsset() = default;

    // Built from the stored bytes in the standard mixed-endian order; empty without bytes.
    Engine::Guid Guid() const;
    // 32 lower-case hex digits in 8-4-4-4-12 groups; all zeros without bytes.
    std::string GuidString() const { return Guid().ToString(); }

    // -- authoring: a new random id, only while the asset has none
    void EnsureGuid();
    void SetGuidBytes(const std::array<std::uint8_t, 16>& bytes) { _guid = bytes; }

private:
    std::optional<std::array<std::uint8_t, 16>> _guid;
};

} // namespace Core::Catalogues
