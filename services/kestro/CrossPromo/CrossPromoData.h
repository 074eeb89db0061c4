#pragma once
// One promo: a copy of its video record, its still picture when one decoded, and its show
// counter and the timestamps that reset it, kept in the preference store per promo id.
#include "engine/render/Texture2D.h"
#include "services/kestro/Content/ContentAsset.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestro::CrossPromo {

class CrossPromoData {
public:
    // Resets the counter to the asset's limit when the asset is newer than what was stored,
    // or when nothing was stored.
    explicit CrossPromoData(Content::ContentAsset videoAsset);

    Content::ContentAsset VideoAsset;
    std::shared_ptr<Engine::Texture2D> StaticFrame; // none unless a still picture decoded

    const std::string& PrefId() const { return VideoAsset.Id; }

    int ShowCounter() const;
    void SetShowCounter(int value);
    // 0 when absent or not a number.
    std::int64_t FileTimestamp() const;
    void SetFileTimestamp(std::int64_t value);
    std::int64_t MetaTimestamp() const;
    void SetMetaTimestamp(std::int64_t value);

private:
    std::int64_t ReadTimestamp(const std::string& prefix) const;
    void WriteTimestamp(const std::string& prefix, std::int64_t value);
};

} // namespace kestro::CrossPromo
