/*
 * Runs the consent wrapper from its start to the pushes into the SDKs, one frame at a time. The
 * fixture builds a wrapper with its own age popup, hands it a platform and registers recording
 * SDKs, so a test can step frames, answer the age and then read the log, the recorders and two
 * event counters. A scripted local platform serves the tests of whole runs, while a fake one that
 * lists its calls serves those that check which layer or start was asked for. SDK registrations,
 * listeners and the live wrapper are static, so the fixture resets them before and after each
 * test. Stored preferences carry the age and the choices from one run to the next.
 */
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "platform/ads/IVendorAdsMetaData.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/attribution/RecordingAttributionSdk.h"
#include "platform/consent/LocalConsentPlatform.h"
#include "platform/social/RecordingSocialSdk.h"
#include "services/consent/AgePopup.h"
#include "tests/services/consent/ConsentTestSupport.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>

namespace {

using namespace Services::Consent;
using ConsentTesting::FakeConsentPlatform;
using Platform::Consent::LocalConsentPlatform;
using Platform::Consent::LocalConsentScript;

// Takes the ids from the wrapper's own default list, so the local platform offers the same
// services the wrapper will look up.
std::vector<std::string> TemplateIds()
{
    std::vector<std::string> ids;
    for (const auto& api : VQJ_Usercentrics_Manager::DefaultConsentApis()) ids.push_back(api.TemplateId);
    return ids;
}

class ConsentWrapperTest : public Engine::Testing::FrameDriver {
protected:
    // The reset has to come first: it also drops the static listeners, so one added before it
    // would not be heard.
    ConsentWrapperTest()
    {
        ConsentTesting::ResetConsentState();
        AnalyticsConsent::SetSdk(&analytics);
        SocialConsent::SetSdk(&social);
        AttributionConsent::SetSdk(&attribution);
        VendorAdsConsent::SetSdk(&vendorMetaData);
        VQJ_Usercentrics_Manager::ConsentsChanged().Add([this] { ++consentsChanged; });
        VQJ_Usercentrics_Manager::InitializedWithError().Add([this] { ++initErrors; });
    }
    ~ConsentWrapperTest() override { ConsentTesting::ResetConsentState(); }

    // The wrapper with an age popup of its own, started against the platform.
    VQJ_Usercentrics_Manager* MakeWrapper(Platform::Consent::IConsentPlatform& platform)
    {
        // The root starts inactive so that the wrapper does not wake before its popup, default
        // settings and platform are in place; SetActive at the end lets it go.
        Engine::GameObject* root = Create("Usercentrics", nullptr, false);
        auto* wrapper = root->AddComponent<VQJ_Usercentrics_Manager>();
        popupObject = Create("AgePopup", root->transform(), false);
        popupObject->AddComponent<Engine::RectTransform>();
        auto* popup = popupObject->AddComponent<AgePopup>();
        // Creates one popup child with a RectTransform; the caller adds the widget it needs to the
        // returned object.
        auto part = [&](const char* name) {
            Engine::GameObject* go = Create(name, popupObject->transform());
            go->AddComponent<Engine::RectTransform>();
            return go;
        };
        ageLabel = part("Age")->AddComponent<Engine::Label>();
        questionLabel = part("Question")->AddComponent<Engine::Label>();
        slider = part("Slider")->AddComponent<Engine::Slider>();
        confirm = part("Confirm")->AddComponent<Engine::Button>();
        // The order is question, confirm, slider, age. The two labels have the same type, so
        // swapping them would still compile.
        popup->SetParts(questionLabel, confirm, slider, ageLabel);
        wrapper->SetDefaultSetting();
        wrapper->SetPlatform(&platform);
        root->SetActive(true);
        return wrapper;
    }
    // The slider has to move before the press, because confirming declares the age the slider
    // shows at that moment. This needs a popup made by MakeWrapper.
    void AnswerAge(int age)
    {
        slider->SetValue(static_cast<float>(age));
        confirm->Press();
    }

    // The consent classes hold the addresses of these recorders. The destructor's body runs before
    // members are destroyed, so the reset there still finds them alive.
    Platform::Analytics::LocalAnalyticsSdk analytics;
    Platform::Social::RecordingSocialSdk social;
    Platform::Attribution::RecordingAttributionSdk attribution;
    Platform::Ads::RecordingVendorAdsMetaData vendorMetaData;
    // These point into the popup of the latest MakeWrapper call and are replaced by the next one.
    Engine::GameObject* popupObject = nullptr;
    Engine::Label* ageLabel = nullptr;
    Engine::Label* questionLabel = nullptr;
    Engine::Slider* slider = nullptr;
    Engine::Button* confirm = nullptr;
    int consentsChanged = 0;
    int initErrors = 0;
};

TEST_F(ConsentWrapperTest, OutsideTheBannerRegionEverythingIsAcceptedWithoutADialog)
{
    // The default script asks for no banner, which is what leads to accepting everything without a
    // question.
    LocalConsentPlatform platform(TemplateIds());
    VQJ_Usercentrics_Manager* wrapper = MakeWrapper(platform);
    EXPECT_EQ(VQJ_Usercentrics_Manager::Instance(), wrapper);
    Step(2); // Start, then the platform answers a frame later
    EXPECT_EQ(wrapper->initializeResult(), VQJ_Usercentrics_Manager::InitializeResult::Success);
    EXPECT_EQ(platform.layersShown(), 0);
    EXPECT_EQ(consentsChanged, 1);
    EXPECT_EQ(wrapper->GetVqjStandardSdkConsents(), (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_TRUE(log().Contains("[USERCENTRICS_VQJ] InitializeCallback ShowPrivacyIsRequired is false, so accept all"));
    EXPECT_TRUE(log().Contains("[USERCENTRICS_VQJ] Analytics SetConsent value: True, isAdultUser: True"));
    // Every SDK heard it.
    EXPECT_TRUE(analytics.submissionEnabled());
    EXPECT_EQ(vendorMetaData.groups().at("gdpr")["consent"], "true");
    // An adult is sent the text "true" here, while a child is sent a boolean false, as a later
    // test shows.
    EXPECT_EQ(vendorMetaData.groups().at("privacy")["useroveragelimit"], "true");
    EXPECT_TRUE(SocialConsent::consent());
    EXPECT_TRUE(AttributionConsent::consent());
    // A second run remembers the answer: consent already collected.
    EXPECT_TRUE(platform.HasStoredChoices());
}

// One declared age with its country. The adult flag is the expected outcome, and it also tells
// whether the dialog must appear.
struct AgeCase {
    const char* country;
    int age;
    bool adult;
};

TEST_F(ConsentWrapperTest, DeclaredAgeDecidesByRegionBetweenTheDialogAndDenyingAll)
{
    // The adult age is 17 in the EU and 14 elsewhere. DE with 16 is therefore a child and US with
    // 14 an adult, while lower-case "de" is not recognised as an EU code, so 16 passes against 14.
    const AgeCase cases[] = {{"DE", 16, false}, {"DE", 17, true}, {"FR", 30, true},
                             {"US", 14, true},  {"US", 13, false}, {"de", 16, true}};
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.age));
        // Without this the age and choices stored by the previous case would answer for this one
        // and no question would come up.
        Engine::Prefs::Default().DeleteAll();
        ConsentTesting::ResetConsentState();
        // The reset above removed the listener added in the constructor, so it is added again for
        // this case.
        VQJ_Usercentrics_Manager::ConsentsChanged().Add([this] { ++consentsChanged; });
        consentsChanged = 0;
        LocalConsentScript script;
        script.CountryCode = c.country;
        script.BannerRequired = true;
        script.LayerAnswer = LocalConsentScript::EAnswer::AcceptAll;
        LocalConsentPlatform platform(TemplateIds(), script);
        VQJ_Usercentrics_Manager* wrapper = MakeWrapper(platform);
        Step(2);
        // This shortcut holds only for the four codes in the table; a further non-EU country would
        // need adding here.
        const bool eu = std::string(c.country) != "US" && std::string(c.country) != "de";
        EXPECT_EQ(wrapper->isEUPlayer(), eu) << "exact upper-case codes only";
        EXPECT_EQ(slider->value(), eu ? 17.0f : 14.0f) << "the popup is preset to the region's adult age";
        EXPECT_EQ(questionLabel->text(), "What's your age?");
        // The platform has answered by now, but no consent may be announced while the age is open.
        EXPECT_EQ(consentsChanged, 0) << "waits for the age";

        AnswerAge(c.age);
        EXPECT_EQ(ageLabel->text(), std::to_string(c.age));
        Step(2);
        EXPECT_EQ(wrapper->IsUserAdult(), c.adult);
        EXPECT_EQ(Engine::Prefs::Default().GetInt(VQJ_Usercentrics_Manager::AgeDeclarationKey), c.age);
        // A child gets no layer at all: everything is denied at once, and listeners still hear of
        // it exactly once.
        EXPECT_EQ(platform.layersShown(), c.adult ? 1 : 0);
        EXPECT_EQ(consentsChanged, 1);
        // The default passed in is the opposite of the expected value, so a missing entry could
        // not pass by accident.
        EXPECT_EQ(wrapper->GetConsent(ConsentNames::Analytics, !c.adult), c.adult) << "adults accept, children are denied";
        // The old wrapper has to go before the next case, because a second one removes itself
        // while the first is alive.
        Engine::DestroyImmediate(wrapper->gameObject());
    }
}

TEST_F(ConsentWrapperTest, ConsentCollectedInAnEarlierRunIsReadWithoutAskingAgain)
{
    // Dereferenced without a check, so the script name has to be one that Parse knows.
    LocalConsentScript script = *LocalConsentScript::Parse("eu-accept");
    {
        // The first platform and wrapper are gone after this block. What the second run knows can
        // only come from what was stored.
        LocalConsentPlatform first(TemplateIds(), script);
        VQJ_Usercentrics_Manager* wrapper = MakeWrapper(first);
        Step(2);
        AnswerAge(30);
        Step(2);
        ASSERT_EQ(consentsChanged, 1);
        Engine::DestroyImmediate(wrapper->gameObject());
    }
    // Set back so that the single notification expected below belongs to the second run.
    consentsChanged = 0;
    LocalConsentPlatform second(TemplateIds(), script);
    VQJ_Usercentrics_Manager* wrapper = MakeWrapper(second);
    Step(2);
    EXPECT_FALSE(popupObject->activeSelf()) << "no age question";
    EXPECT_EQ(second.layersShown(), 0);
    EXPECT_EQ(consentsChanged, 1);
    EXPECT_EQ(wrapper->GetVqjStandardSdkConsents(), (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_TRUE(log().Contains("[USERCENTRICS_VQJ] InitializeCallback shouldCollectConsent: False"));
}

TEST_F(ConsentWrapperTest, ASecondWrapperRemovesItselfAndStartsNothing)
{
    FakeConsentPlatform platform;
    VQJ_Usercentrics_Manager* first = MakeWrapper(platform);
    Engine::GameObject* other = Create("Other", nullptr, false);
    auto* second = other->AddComponent<VQJ_Usercentrics_Manager>();
    second->SetPlatform(&platform);
    // The raw pointer dangles once the component destroys itself, so the check goes through a Ref,
    // which then turns false.
    Engine::Ref<VQJ_Usercentrics_Manager> secondRef(second);
    other->SetActive(true);
    Step(2);
    EXPECT_EQ(VQJ_Usercentrics_Manager::Instance(), first);
    EXPECT_FALSE(secondRef) << "the component is destroyed";
    // Both wrappers were given the same platform, so one call proves that the second never started
    // it.
    EXPECT_EQ(platform.initializeCalls, 1);
}

// No frame is stepped and no age is stored, so this reads the plain defaults: seventeen, which
// counts as adult.
TEST_F(ConsentWrapperTest, WithoutADeclaredAgeThePlayerCountsAsAnAdultOfSeventeen)
{
    FakeConsentPlatform platform;
    VQJ_Usercentrics_Manager* wrapper = MakeWrapper(platform);
    EXPECT_FALSE(wrapper->HaveAgeDeclaration());
    EXPECT_TRUE(wrapper->IsUserAdult());
    EXPECT_EQ(wrapper->GetAgeDeclaration(), 17);
}

TEST_F(ConsentWrapperTest, EntriesSharingATemplateIdAreFilledOneEachInListOrder)
{
    FakeConsentPlatform platform;
    VQJ_Usercentrics_Manager* wrapper = MakeWrapper(platform);
    wrapper->consentApis = {{"First", "T1"}, {"Second", "T1"}, {"Other", "T2"}};
    // Traced through: First takes the T1 that is true, Second takes the next T1, which is false,
    // Other finds no T2, and T9 belongs to no entry and is ignored.
    platform.consents = {{"T1", true}, {"T1", false}, {"T9", true}};
    // False means listeners are not told. The defaults passed in the checks below are the opposite
    // of the expected values, which shows that the entries themselves were read.
    wrapper->FetchConsents(false);
    EXPECT_TRUE(wrapper->GetConsent("First", false));
    EXPECT_FALSE(wrapper->GetConsent("Second", true));
    EXPECT_FALSE(wrapper->GetConsent("Other", true)) << "not found: keeps its value";
    EXPECT_TRUE(log().Contains("[USERCENTRICS_VQJ] Applied consent changes for 2 APIs: First, Second\nNot found APIs 1: Other"));
    EXPECT_TRUE(wrapper->GetConsent("Missing", true));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "[USERCENTRICS_VQJ] Not found consentApi with name Missing, return default value True"));
    EXPECT_EQ(consentsChanged, 0) << "not asked to notify";
}

TEST_F(ConsentWrapperTest, ShowPrivacyBeforeThePlatformIsReadyOnlyStartsIt)
{
    FakeConsentPlatform platform;
    VQJ_Usercentrics_Manager* wrapper = MakeWrapper(platform);
    // MakeWrapper has already activated the wrapper, but its start waits for the first frame, so
    // switching this off before Step still prevents it.
    wrapper->autoInitialize = false;
    Step();
    EXPECT_EQ(platform.initializeCalls, 0);
    wrapper->ShowPrivacy();
    // The first request is spent on starting the platform; no layer is queued, as the empty call
    // list shows.
    EXPECT_EQ(platform.initializeCalls, 1);
    EXPECT_TRUE(platform.calls.empty());
    EXPECT_FALSE(popupObject->activeSelf()) << "no age popup yet";

    // With the platform ready and no age check, the request goes straight to the second layer.
    platform.ready = true;
    wrapper->ageCheck = false;
    wrapper->ShowPrivacy();
    EXPECT_EQ(platform.calls, std::vector<std::string>{"ShowSecondLayer"});
}

TEST_F(ConsentWrapperTest, ShowPrivacyWithTheAgeCheckAsksTheAgeAgainPresetToTheStoredOne)
{
    FakeConsentPlatform platform;
    // A ready platform means ShowPrivacy can go on to the age question instead of starting it.
    platform.ready = true;
    VQJ_Usercentrics_Manager* wrapper = MakeWrapper(platform);
    wrapper->autoInitialize = false;
    Step();
    wrapper->ShowPrivacy();
    EXPECT_TRUE(popupObject->activeSelf());
    EXPECT_EQ(slider->value(), 14.0f) << "no stored age: the adult age outside the EU";
    AnswerAge(30);
    EXPECT_FALSE(popupObject->activeSelf());
    // With the age check it is the first layer that opens, and it does so within the confirming
    // press, without another frame.
    EXPECT_EQ(platform.calls, std::vector<std::string>{"ShowFirstLayer"});
    wrapper->ShowPrivacy();
    EXPECT_EQ(slider->value(), 30.0f) << "preset to the stored age";
    EXPECT_EQ(platform.initializeCalls, 0);
}

TEST_F(ConsentWrapperTest, AStartErrorRaisesOnlyInitializedWithError)
{
    LocalConsentScript script;
    // The scripted error makes the start fail, so listeners waiting for consents hear nothing and
    // have to listen for the error event as well.
    script.InitError = "offline";
    LocalConsentPlatform platform(TemplateIds(), script);
    VQJ_Usercentrics_Manager* wrapper = MakeWrapper(platform);
    Step(2);
    EXPECT_EQ(wrapper->initializeResult(), VQJ_Usercentrics_Manager::InitializeResult::Error);
    EXPECT_EQ(initErrors, 1);
    EXPECT_EQ(consentsChanged, 0);
    EXPECT_TRUE(log().Contains("[USERCENTRICS_VQJ] Error on AutoInitialize offline"));
}

TEST_F(ConsentWrapperTest, StandardConsentsArePushedVendorAdsFirstAndAttributionLast)
{
    FakeConsentPlatform platform;
    VQJ_Usercentrics_Manager* wrapper = MakeWrapper(platform);
    // Relies on analytics being second in the default list. It is the one consent set to true, so
    // a push that took its value from the wrong entry would show.
    wrapper->consentApis[1].SetConsent(true); // analytics
    wrapper->FillVqjStandardSdkConsents();
    std::vector<std::string> pushes;
    // Keeps just the push lines, so other log output cannot disturb the comparison of their order.
    for (const std::string& line : log().Lines(Engine::LogLevel::Info))
        if (line.find(" SetConsent value: ") != std::string::npos) pushes.push_back(line);
    EXPECT_EQ(pushes, (std::vector<std::string>{
                          "[USERCENTRICS_VQJ] VendorAds SetConsent value: False, isAdultUser: True",
                          "[USERCENTRICS_VQJ] Mediation SetConsent value: False, isAdultUser: True",
                          "[USERCENTRICS_VQJ] Social SetConsent value: False, isAdultUser: True",
                          "[USERCENTRICS_VQJ] Analytics SetConsent value: True, isAdultUser: True",
                          "[USERCENTRICS_VQJ] Attribution SetConsent value: False, isAdultUser: True",
                      }));
    EXPECT_TRUE(analytics.submissionEnabled());
    EXPECT_EQ(social.calls(), std::vector<std::string>{"LimitEventUsage=true"}) << "not initialised: only the limit";
}

TEST_F(ConsentWrapperTest, ConsentPushesWithoutALiveWrapperStillLog)
{
    // This test builds no wrapper. The pushes are static and receive the adult flag as an
    // argument, so they must work without one.
    ASSERT_EQ(VQJ_Usercentrics_Manager::Instance(), nullptr);
    VendorAdsConsent::SetConsent(false, false);
    MediationConsent::SetConsent(true, true);
    EXPECT_TRUE(log().Contains("[USERCENTRICS_VQJ] VendorAds SetConsent value: False, isAdultUser: False"));
    EXPECT_TRUE(log().Contains("[USERCENTRICS_VQJ] Mediation SetConsent value: True, isAdultUser: True"));
    EXPECT_EQ(vendorMetaData.groups().at("privacy")["useroveragelimit"], false) << "a child is sent the boolean";
}

TEST_F(ConsentWrapperTest, ASocialSdkErrorWhileTakingTheConsentIsLoggedNotPassedOn)
{
    struct ThrowingSocialSdk : Platform::Social::RecordingSocialSdk {
        // Throws a standard exception, whose message must appear in the log.
        void SetAdvertiserTrackingEnabled(bool) override { throw std::runtime_error("tracking unavailable"); }
    };
    struct ThrowingAnything : Platform::Social::RecordingSocialSdk {
        // Throws a plain int, which carries no message, so the fixed text is logged instead.
        void SetAutoLogAppEventsEnabled(bool) override { throw 7; }
    };
    ThrowingSocialSdk throwing;
    ThrowingAnything throwingAnything;
    // The list type is spelled out because the two pointers have different types and could not be
    // deduced from the braces.
    for (Platform::Social::RecordingSocialSdk* sdk : std::initializer_list<Platform::Social::RecordingSocialSdk*>{&throwing, &throwingAnything}) {
        // Without Init an SDK is given only the event limit, and neither throwing method would be
        // reached.
        sdk->Init({});
        SocialConsent::SetSdk(sdk);
        EXPECT_NO_THROW(SocialConsent::SetConsent(true, true));
        // The consent is remembered although the SDK refused it.
        EXPECT_TRUE(SocialConsent::consent());
    }
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "SocialConsent: tracking unavailable"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "SocialConsent: the social SDK failed to take the consent"));
    // The throwing SDKs are locals about to disappear, so the fixture's recorder is registered
    // again before the static pointer could dangle.
    SocialConsent::SetSdk(&social);
}

TEST_F(ConsentWrapperTest, AttributionConnectOptsByConsentAndAlwaysExcludesImei)
{
    struct Case {
        bool consent;
        std::string key;
        std::vector<std::string> calls;
    };
    // Consent decides the first call, while the store type, the imei exclusion and the connect are
    // the same either way. An empty key makes no call and never runs the callback.
    const Case cases[] = {
        {false, "KEY", {"KEY: OptOut", "KEY: AppStoreType=1", "KEY: OptOutParams=imei", "KEY: Connect"}},
        {true, "KEY", {"KEY: OptIn", "KEY: AppStoreType=1", "KEY: OptOutParams=imei", "KEY: Connect"}},
        {true, "", {}},
    };
    for (const Case& c : cases) {
        // Drops the connection of the previous case, which would otherwise receive the consent set
        // two lines below.
        AttributionConsent::Reset();
        attribution.ClearCalls();
        // Set before connecting, since the connect reads the stored consent to choose between
        // OptIn and OptOut.
        AttributionConsent::SetConsent(c.consent, true);
        AttributionConsent::SetKeys(c.key, "IOSKEY");
        int connected = 0;
        AttributionConsent::AttributionConnect([&] { ++connected; });
        EXPECT_EQ(attribution.calls(), c.calls) << c.consent << " '" << c.key << "'";
        EXPECT_EQ(connected, c.key.empty() ? 0 : 1);
        // A later consent reaches the existing connection without a new connect.
        attribution.ClearCalls();
        AttributionConsent::SetConsent(!c.consent, true);
        // For the first case the consent turns from false to true, so OptIn and the imei exclusion
        // are expected, with no store type or Connect.
        const std::vector<std::string> updated = {std::string("KEY: ") + (c.consent ? "OptOut" : "OptIn"), "KEY: OptOutParams=imei"};
        EXPECT_EQ(attribution.calls(), c.key.empty() ? std::vector<std::string>{} : updated);
    }
}

// The text is built from the status alone, so no fixture is needed. With no services it ends in a
// newline after the consents heading; with services, lines are separated by newlines and the last
// one has none.
TEST(ConsentReadyStatusTextTest, ListsTheStatusFieldsThenOneLinePerServiceConsent)
{
    Platform::Consent::ReadyStatus status;
    status.shouldCollectConsent = false;
    status.geolocationRuleset = {"settings-7", true};
    status.location = {"DE", "BY"};
    EXPECT_EQ(Services::Consent::VQJ_Usercentrics_Manager::GetReadyStatusTextOf(status),
              "shouldCollectConsent: False\nstatus.geolocationRuleset.activeSettingsId: settings-7\n"
              "status.geolocationRuleset.bannerRequiredAtLocation: True\nstatus.location.countryCode: DE\n"
              "status.location.regionCode: BY\nstatus.consents: \n");
    status.consents = {{"T1", true}, {"T2", false}};
    EXPECT_EQ(Services::Consent::VQJ_Usercentrics_Manager::GetReadyStatusTextOf(status),
              "shouldCollectConsent: False\nstatus.geolocationRuleset.activeSettingsId: settings-7\n"
              "status.geolocationRuleset.bannerRequiredAtLocation: True\nstatus.location.countryCode: DE\n"
              "status.location.regionCode: BY\nstatus.consents: \ntemplateId: T1 status: True\ntemplateId: T2 status: False");
}

} // namespace
