#pragma once
// Picks this run's promo among the eligible cached promo videos and hands it out, counting one
// show down per request.
#include "engine/events/Event.h"
#include "services/kestro/CrossPromo/CrossPromoData.h"

#include <memory>
#include <vector>

namespace kestro::CrossPromo {

class CrossPromoManager {
public:
    static constexpr const char* PromoPrefix = "crosspromo_";
    static constexpr const char* StaticPrefix = "crosspromostatic_";

    void FeedWithAssets(const std::vector<Content::ContentAsset>& assets);
    // None without a current promo; every call counts one show down.
    std::shared_ptr<CrossPromoData> GetPromoData();
    void CrossPromoAdClicked(const std::shared_ptr<CrossPromoData>& data);

    bool Ready() const { return _currentPromoData != nullptr; }
    Engine::EventSink<> OnInitialized() { return _onInitialized; }

private:
    std::shared_ptr<CrossPromoData> _currentPromoData;
    std::vector<Content::ContentAsset> _assets;
    Engine::Event<> _onInitialized;
};

} // namespace kestro::CrossPromo
