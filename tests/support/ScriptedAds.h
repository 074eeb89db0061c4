#pragma once
// Test double of the ads: every request is answered with the scripted response and counted;
// the test ends the last rewarded ad itself.
#include "services/ads/IAdsManager.h"

#include <memory>

namespace Engine::Testing {

class ScriptedAds final : public Services::IAdsManager {
public:
    Services::EShowAdResponse response = Services::EShowAdResponse::Showing;
    std::shared_ptr<Services::ShowAdContext> last;
    int requests = 0;

    std::shared_ptr<Services::ShowAdContext> ShowInterstitial() override { return Make(); }
    std::shared_ptr<Services::ShowAdContext> ForceShowInterstitial() override { return Make(); }
    std::shared_ptr<Services::ShowAdContext> ShowRewarded() override
    {
        ++requests;
        return last = Make();
    }
    void End(bool success)
    {
        last->Finish(success ? Services::EShowAdResponse::Completed : Services::EShowAdResponse::FailedToShow, success);
    }

private:
    std::shared_ptr<Services::ShowAdContext> Make()
    {
        return std::make_shared<Services::ShowAdContext>(Services::EAdType::RewardedVideo, response);
    }
};

} // namespace Engine::Testing
