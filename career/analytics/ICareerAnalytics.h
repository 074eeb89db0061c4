#pragma once
// The analytics events career systems report. The analytics manager implements it; the systems
// see only this, so they know nothing of the SDK, consent or the saved analytics state.
#include "car/ERarity.h"

#include <string>

namespace Career {

class ICareerAnalytics {
public:
    virtual ~ICareerAnalytics() = default;

    // -- jobs
    virtual void AcceptBasicJob() = 0;
    virtual void AcceptPremiumVideoJob() = 0;
    virtual void AcceptPremiumJob() = 0;

    // -- progression
    virtual void StudioBought(const std::string& id) = 0;
    virtual void StudioUpgraded(const std::string& id, int level) = 0;
    virtual void LevelUp(int newLevel) = 0;

    // -- dailies, deliveries, packs
    virtual void DailyClaimed(int day) = 0;
    virtual void DeliveryPushedFree() = 0;
    virtual void DeliveryPushedRewardedVideo() = 0;
    virtual void DeliveryPushedPremium() = 0;
    virtual void DeliveryClaim() = 0;
    virtual void DeliveryClaimAll() = 0;
    virtual void DeliverySpeedUp() = 0;
    virtual void PartsPackBought(Cars::ERarity rarity) = 0;
};

} // namespace Career
