#pragma once
// Answers every request with an ad that completes one frame later, for running without ads.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "services/ads/IAdsManager.h"

namespace Services {

class DummyAdsManager : public Engine::Component, public IAdsManager {
public:
    std::shared_ptr<ShowAdContext> ShowInterstitial() override { return Request(EAdType::Interstitial); }
    std::shared_ptr<ShowAdContext> ForceShowInterstitial() override { return Request(EAdType::Interstitial); }
    std::shared_ptr<ShowAdContext> ShowRewarded() override { return Request(EAdType::RewardedVideo); }

private:
    std::shared_ptr<ShowAdContext> Request(EAdType type);
    Engine::Routine Co_TriggerCompletedNextFrame(std::shared_ptr<ShowAdContext> context);
};

} // namespace Services
