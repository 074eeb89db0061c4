// The consent sample screen and the scene-opening component.
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/consent/OpenScene.h"
#include "services/consent/VQJ_Consent_Sample.h"
#include "tests/services/consent/ConsentTestSupport.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace Services::Consent;
using ConsentTesting::FakeConsentPlatform;

// Sets up the consent manager on a fake platform with the sample screen on top, and clears the
// class-wide state around each test.
class ConsentSampleTest : public Engine::Testing::FrameDriver {
protected:
    ConsentSampleTest()
    {
        ConsentTesting::ResetConsentState();
        // The object starts inactive, so the platform and the age setting are in place before the
        // manager comes to life with SetActive.
        Engine::GameObject* go = Create("Usercentrics", nullptr, false);
        wrapper = go->AddComponent<VQJ_Usercentrics_Manager>();
        wrapper->SetPlatform(&platform);
        wrapper->ageCheck = false;
        go->SetActive(true);
        sample = VQJ_Consent_Sample::Build(nullptr);
        Step();
    }
    ~ConsentSampleTest() override { ConsentTesting::ResetConsentState(); }

    std::string LabelText(const std::string& name) const { return sample->gameObject()->FindChild(name)->GetComponent<Engine::Label>()->text(); }

    FakeConsentPlatform platform;
    VQJ_Usercentrics_Manager* wrapper = nullptr;
    VQJ_Consent_Sample* sample = nullptr;
};

TEST_F(ConsentSampleTest, ShowsTheConsentsTheReadyStatusAndTheAge)
{
    // The ready callback has not been called yet, so the labels show the starting values: no
    // consents and, without a declaration, the age 17.
    EXPECT_EQ(LabelText("ReadyStatus"), "Not ready");
    EXPECT_EQ(LabelText("Consents"), "Consent status:\nAttribution: False\nAnalytics: False\nMediation: False\nSocial: False\n"
                                     "VendorAds: False\nCrashReports: False\n");
    EXPECT_EQ(LabelText("Age"), "Have age declaration: False\nAge: 17");

    Platform::Consent::ReadyStatus status;
    status.shouldCollectConsent = false;
    status.geolocationRuleset.bannerRequiredAtLocation = true;
    status.location.countryCode = "DE";
    // Grants each service in the default list. CrashReports is still expected to read False
    // afterwards.
    for (const auto& api : VQJ_Usercentrics_Manager::DefaultConsentApis()) platform.consents.push_back({api.TemplateId, true});
    Engine::Prefs::Default().SetInt(VQJ_Usercentrics_Manager::AgeDeclarationKey, 30);
    // Calls the function that the manager handed over when it initialized the platform. Without
    // that earlier call it would be empty, and calling an empty std::function throws.
    platform.readyCallback(status); // consents fetched and ConsentsChanged raised
    Step();
    EXPECT_EQ(LabelText("Consents"), "Consent status:\nAttribution: True\nAnalytics: True\nMediation: True\nSocial: True\n"
                                     "VendorAds: True\nCrashReports: False\n");
    EXPECT_EQ(LabelText("ReadyStatus"), wrapper->GetReadyStatusText());
    EXPECT_EQ(LabelText("Age"), "Have age declaration: True\nAge: 30");
}

TEST_F(ConsentSampleTest, ThePrivacyButtonAsksTheWrapper)
{
    // The fixture has already started the platform once, so the first press must bring the count
    // to exactly 2.
    ASSERT_EQ(platform.initializeCalls, 1);
    sample->gameObject()->FindChild("Privacy Button")->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(platform.initializeCalls, 2) << "not ready yet: ShowPrivacy starts the platform";
    // Sets only the flag that IsReady returns; the ready callback is not run. That alone must make
    // the next press open the second layer.
    platform.ready = true;
    sample->gameObject()->FindChild("Privacy Button")->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(platform.calls, std::vector<std::string>{"ShowSecondLayer"});
}

TEST_F(ConsentSampleTest, OpenSceneReplacesItsSceneInTheNextFrame)
{
    Engine::Scene& first = world().CreateScene("First");
    world().SetActiveScene(&first);
    auto* opener = Create("Opener")->AddComponent<OpenScene>();
    first.Start();
    int built = 0;
    // The builder creates its object without naming a scene, so Second has to be the active scene
    // when it runs for InSecond to land there.
    opener->AddScene("Second", [&] {
        ++built;
        Create("InSecond");
    });
    // An unknown name is reported as an error, and the First scene must survive it.
    opener->PerfromOpenScene("Nowhere");
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "OpenScene: no scene named 'Nowhere'"));
    opener->PerfromOpenScene("Second");
    // The call only asks for the change: First, with the opener in use, is still there until the
    // next frame.
    EXPECT_NE(world().FindScene("First"), nullptr);
    Step();
    EXPECT_EQ(world().FindScene("First"), nullptr);
    Engine::Scene* second = world().FindScene("Second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(world().activeScene(), second);
    EXPECT_NE(second->Find("InSecond"), nullptr);
    EXPECT_EQ(built, 1);
}

} // namespace
