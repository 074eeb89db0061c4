/*
 * Filters the cached assets down to promo videos that have shows left and have not expired, picks
 * one at random and pairs it with its still picture. Later requests and clicks change the stored
 * show counters, which decide what is eligible at the next feed.
 */
#include "services/kestro/CrossPromo/CrossPromoManager.h"

#include "services/kestro/CrossPromo/StillPicture.h"
#include "services/kestro/Utils/ListExtensions.h"
#include "services/kestro/Utils/Logger.h"
#include "services/kestro/Utils/TimeUtils.h"

#include <algorithm>
#include <string>

namespace kestro::CrossPromo {

void CrossPromoManager::FeedWithAssets(const std::vector<Content::ContentAsset>& assets)
{
    const std::string promoPrefix = PromoPrefix;
    std::vector<Content::ContentAsset> eligible;
    for (const auto& asset : assets) {
        if (asset.Type != Config::ContentType::Video || !asset.Id.starts_with(promoPrefix))
            continue;
        _assets.push_back(asset);
        // Constructing the data first refills the stored counter of a newer asset, so the check
        // below sees the fresh value.
        const CrossPromoData data(asset);
        // A ValidTo of 0 means no end date.
        const bool inTime = asset.ValidTo == 0 || Utils::TimeUtils::NowSeconds() < asset.ValidTo;
        if (data.ShowCounter() >= 1 && inTime)
            eligible.push_back(asset);
    }
    if (const auto picked = Utils::ListExtensions::RandomItem(eligible)) {
        _currentPromoData = std::make_shared<CrossPromoData>(*picked);
        // The video "crosspromo_cat" looks for its still under "crosspromostatic_cat".
        const std::string staticId = StaticPrefix + picked->Id.substr(promoPrefix.size());
        const auto still = std::find_if(assets.begin(), assets.end(), [&](const Content::ContentAsset& a) { return a.Id == staticId; });
        if (still != assets.end() && still->Type == Config::ContentType::Image)
            _currentPromoData->StaticFrame = DecodeStillPicture(still->Bytes);
    }
    // Raised even when nothing was eligible, so listeners should ask Ready.
    _onInitialized();
}

std::shared_ptr<CrossPromoData> CrossPromoManager::GetPromoData()
{
    if (!_currentPromoData)
        return nullptr;
    _currentPromoData->SetShowCounter(_currentPromoData->ShowCounter() - 1);
    return _currentPromoData;
}

void CrossPromoManager::CrossPromoAdClicked(const std::shared_ptr<CrossPromoData>& data)
{
    if (!data) {
        Utils::Logger::Error("Cross Promo Data in CrossPromoAdClicked function is null");
        return;
    }
    // Promos that lead to the same target are used up together, not just the clicked one.
    for (const auto& asset : _assets)
        if (asset.TargetUrl == data->VideoAsset.TargetUrl)
            CrossPromoData(asset).SetShowCounter(0);
}

} // namespace kestro::CrossPromo
