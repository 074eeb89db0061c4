// `--show-ad`: the request waits for the end of the boot, then asks once and logs the outcome.
#include "engine/core/Scene.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "services/ads/DevAdRequest.h"
#include "services/ads/DummyAdsManager.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

using Services::DevAdRequest;

TEST(DevAdRequestParse, TakesRewardedOrInterstitial)
{
    EXPECT_EQ(DevAdRequest::ParseAdType("rewarded"), Services::EAdType::RewardedVideo);
    EXPECT_EQ(DevAdRequest::ParseAdType("interstitial"), Services::EAdType::Interstitial);
    EXPECT_EQ(DevAdRequest::ParseAdType("banner"), std::nullopt);
    EXPECT_EQ(DevAdRequest::ParseAdType(""), std::nullopt);
}

class DevAdRequestTest : public Engine::Testing::FrameDriver {};

TEST_F(DevAdRequestTest, AsksOnceTheMainSceneIsUpAndLogsTheOutcome)
{
    Engine::DiContainer container;
    auto* ads = Create("Ads")->AddComponent<Services::DummyAdsManager>();
    container.Bind<Services::IAdsManager>().FromInstance(*static_cast<Services::IAdsManager*>(ads));
    DevAdRequest* request = DevAdRequest::Create(container, Services::EAdType::RewardedVideo);
    Step(10);
    EXPECT_FALSE(request->requested()) << "the boot has not ended";
    world().CreateScene("Main").Start();
    Step(3);
    EXPECT_TRUE(request->requested());
    EXPECT_TRUE(log().Contains("[DevAdRequest] rewarded ad: Showing"));
    EXPECT_TRUE(log().Contains("[DevAdRequest] rewarded ad ended: Completed, success"));
}

} // namespace
