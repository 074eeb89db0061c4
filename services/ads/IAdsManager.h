#pragma once
// The only way game code asks for an ad.
//
// Caller contract: read Response() right after the call. FailedToShow ends the request and
// nothing further is raised. Otherwise add a handler to Completed and act only on true.
#include "services/ads/ShowAdContext.h"

#include <memory>

namespace Services {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    // An interstitial at the pacing location "gameover".
    virtual std::shared_ptr<ShowAdContext> ShowInterstitial() = 0;
    // The same request; pacing still applies.
    virtual std::shared_ptr<ShowAdContext> ForceShowInterstitial() = 0;
    virtual std::shared_ptr<ShowAdContext> ShowRewarded() = 0;
};

} // namespace Services
