/*
 * Checks the components that start the attribution and social SDKs, and what they send when the
 * application pauses and resumes. Recording SDKs stand in for the real ones and list each call as
 * text, so the tests compare both content and order. The attribution component reaches its
 * recorder through the static consent class, while the social one is also handed its recorder
 * directly, before its object becomes active.
 */
#include "platform/attribution/RecordingAttributionSdk.h"
#include "platform/social/RecordingSocialSdk.h"
#include "services/consent/AttributionConsent.h"
#include "services/consent/SdkConsents.h"
#include "services/platform/AttributionInit.h"
#include "services/platform/SocialSdkInitializer.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace Services;
using Strings = std::vector<std::string>;

class StartupComponentsTest : public Engine::Testing::FrameDriver {
protected:
    StartupComponentsTest()
    {
        // Consent state is static, so leftovers from an earlier test are dropped before the
        // recorders are attached.
        Consent::AttributionConsent::Reset();
        Consent::AttributionConsent::SetSdk(&attribution);
        Consent::SocialConsent::Reset();
        Consent::SocialConsent::SetSdk(&social);
    }
    ~StartupComponentsTest() override
    {
        // This body runs before the recorder members are destroyed, so the static consent classes
        // let go of them while they still exist.
        Consent::AttributionConsent::Reset();
        Consent::AttributionConsent::SetSdk(nullptr);
        Consent::SocialConsent::SetSdk(nullptr);
    }
    Platform::Attribution::RecordingAttributionSdk attribution;
    Platform::Social::RecordingSocialSdk social;
};

TEST_F(StartupComponentsTest, AttributionConnectsAtStartAndOnEveryResumeButNotOnPause)
{
    auto* init = Create("Attribution")->AddComponent<AttributionInit>();
    Step();
    ASSERT_EQ(AttributionInit::Instance(), init);
    // Each recorded call starts with this key, so the expected texts are built from the
    // component's own value.
    const std::string key = init->AndroidKey;
    EXPECT_EQ(attribution.calls(), (Strings{key + ": OptOut", key + ": AppStoreType=1", key + ": OptOutParams=imei", key + ": Connect"}))
        << "no consent pushed yet: opted out";
    attribution.ClearCalls();
    world().SetApplicationPaused(true);
    EXPECT_TRUE(attribution.calls().empty());
    // Together with the pause above this makes two resumes, hence two Connect calls. Only exact
    // Connect entries are counted, so other calls repeated on a resume do not matter.
    world().SetApplicationPaused(false);
    world().SetApplicationPaused(true);
    world().SetApplicationPaused(false);
    int connects = 0;
    for (const auto& call : attribution.calls()) connects += call == key + ": Connect" ? 1 : 0;
    EXPECT_EQ(connects, 2);
}

TEST_F(StartupComponentsTest, ASecondAttributionInitializerRemovesItself)
{
    Create("First")->AddComponent<AttributionInit>();
    Step();
    Engine::GameObject* second = Create("Second");
    second->AddComponent<AttributionInit>();
    // The Ref turns false once its object is destroyed; the raw pointer would dangle and could not
    // be tested.
    Engine::Ref<Engine::GameObject> secondRef(second);
    Step();
    EXPECT_FALSE(secondRef) << "destroyed at the end of the frame";
    Engine::DestroyImmediate(AttributionInit::Instance()->gameObject());
}

TEST_F(StartupComponentsTest, SocialSdkIsStartedOnceThenOnlyHearsActivations)
{
    // Created inactive so that SetSdk comes before the component wakes. SetActive then triggers
    // the startup calls at once, without a frame step.
    Engine::GameObject* go = Create("Social", nullptr, false);
    go->AddComponent<SocialSdkInitializer>()->SetSdk(&social);
    go->SetActive(true);
    EXPECT_EQ(social.calls(), (Strings{"Init", "AdvertiserTracking=false", "AutoLogAppEvents=false", "ActivateApp"}))
        << "the consent stored so far is applied, then the activation reported";
    social.ClearCalls();
    world().SetApplicationPaused(true);
    world().SetApplicationPaused(false);
    EXPECT_EQ(social.calls(), Strings{"ActivateApp"});
}

TEST_F(StartupComponentsTest, ASocialSdkStartedElsewhereOnlyHearsTheActivation)
{
    // Starting the SDK by hand makes it look initialized by someone else. Clearing the record
    // leaves only what the component itself sends.
    social.Init({});
    social.ClearCalls();
    Engine::GameObject* go = Create("Social", nullptr, false);
    go->AddComponent<SocialSdkInitializer>()->SetSdk(&social);
    go->SetActive(true);
    EXPECT_EQ(social.calls(), Strings{"ActivateApp"});
    EXPECT_FALSE(log().Contains("[SocialSdkInitializer] initializing the social SDK"));
}

} // namespace
