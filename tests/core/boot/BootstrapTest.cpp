#include "core/boot/Bootstrap.h"
#include "core/boot/ILoadingTasks.h"
#include "core/boot/IMainSceneLoader.h"
#include "engine/io/Device.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/services/consent/ConsentTestSupport.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace {

using Core::Boot::Bootstrap;
using Core::Boot::SceneLoadOperation;
using Services::Consent::VQJ_Usercentrics_Manager;

// Only records what the boot asks for. A scheduled completion is noted but never carried out, so
// the completed count rises only if the boot completes a task directly.
struct RecordingLoadingTasks : Core::Boot::ILoadingTasks {
    void TaskStarted() override { ++started; }
    void TaskCompleted() override { ++completed; }
    void ScheduleTaskCompletion(double seconds) override { scheduled.push_back(seconds); }
    int started = 0;
    int completed = 0;
    std::vector<double> scheduled;
};

// The test moves the load's progress itself.
struct ManualSceneLoader : Core::Boot::IMainSceneLoader {
    // The operation is shared: the test moves its progress while the boot watches the same object
    // and sets its activation flag.
    std::shared_ptr<SceneLoadOperation> LoadMainSceneAsync() override
    {
        ++loads;
        operation = std::make_shared<SceneLoadOperation>();
        return operation;
    }
    int loads = 0;
    std::shared_ptr<SceneLoadOperation> operation;
};

class BootstrapTest : public Engine::Testing::FrameDriver {
protected:
    BootstrapTest() { VQJ_Usercentrics_Manager::ResetClassState(); }
    ~BootstrapTest() override
    {
        VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    // Reachability is set and the fakes are handed over before the object is activated, so the
    // boot sees both from its first step. The loader's count must be 0 on entry, as exactly one
    // load is asserted.
    void StartBoot(Engine::InternetReachability reachability)
    {
        Engine::Device::SetInternetReachability(reachability);
        Engine::GameObject* go = Create("Bootstrap", nullptr, false);
        bootstrap = go->AddComponent<Bootstrap>();
        bootstrap->Construct(tasks, loader);
        go->SetActive(true);
        Step(); // Start runs the first step
        ASSERT_EQ(loader.loads, 1);
        ASSERT_FALSE(loader.operation->allowSceneActivation()) << "the activation is held back at once";
    }
    bool Activated() const { return loader.operation->allowSceneActivation(); }
    // Held progress is as far as a load gets while its activation is held back, so this is the
    // point from which the boot may release the scene.
    void Loaded() { loader.operation->SetProgress(SceneLoadOperation::HeldProgress); }

    // The consent wrapper started on a platform the test answers for; the wrapper raises its
    // events when the platform reports consents or fails to start.
    void StartConsent()
    {
        // The wrapper is configured between being added and the step, because the step runs its
        // Start, which initializes the platform.
        auto* consent = Create("Usercentrics")->AddComponent<VQJ_Usercentrics_Manager>();
        consent->autoFillSdkConsents = false; // no outside SDKs here
        consent->SetPlatform(&platform);
        Step();
        ASSERT_EQ(platform.initializeCalls, 1);
    }
    void ConsentsReported() { platform.ReportConsents(); }
    void ConsentStartFailed() { platform.errorCallback("no network"); }

    ConsentTesting::FakeConsentPlatform platform;

    RecordingLoadingTasks tasks;
    ManualSceneLoader loader;
    Bootstrap* bootstrap = nullptr;
};

TEST_F(BootstrapTest, OfflineTheMainSceneActivatesAsSoonAsItIsLoaded)
{
    StartBoot(Engine::InternetReachability::NotReachable);
    EXPECT_EQ(tasks.started, 1);
    EXPECT_TRUE(log().Contains("Loading main scene..."));
    EXPECT_TRUE(bootstrap->gdprCompleted);
    // Half loaded and with no consents to wait for, the boot must still hold the scene: being
    // offline lifts only one of the two conditions.
    loader.operation->SetProgress(0.5f);
    Step(3);
    EXPECT_FALSE(Activated());
    Loaded();
    Step();
    EXPECT_TRUE(Activated());
    EXPECT_EQ(tasks.scheduled, std::vector<double>{3.0});
    EXPECT_EQ(tasks.completed, 0) << "the boot's task ends 3 s later, in the overlay";
    // Offline there is nothing to listen for, so the boot must not subscribe to the class-wide
    // event, which outlives it.
    EXPECT_EQ(VQJ_Usercentrics_Manager::ConsentsChanged().Count(), 0) << "no handler was added";
}

TEST_F(BootstrapTest, OnlineActivationWaitsForBothTheLoadAndTheConsentReport)
{
    StartConsent();
    // One started wrapper serves both rounds, so the second shows that a new boot works with a
    // consent platform that is already running.
    for (bool consentFirst : {true, false}) {
        SCOPED_TRACE(consentFirst ? "consent before the load" : "consent after the load");
        // StartBoot asserts exactly one load, so the count left by the first round has to be
        // cleared.
        loader.loads = 0;
        StartBoot(Engine::InternetReachability::ReachableViaLocalArea);
        // In the second round consents were already reported once, yet the new boot still waits
        // for a report of its own.
        EXPECT_FALSE(bootstrap->gdprCompleted);
        Step(5);
        if (consentFirst) ConsentsReported();
        else Loaded();
        Step(5);
        EXPECT_FALSE(Activated());
        if (consentFirst) Loaded();
        else ConsentsReported();
        Step();
        EXPECT_TRUE(Activated());
        EXPECT_EQ(VQJ_Usercentrics_Manager::ConsentsChanged().Count(), 0) << "the handler is removed";
        EXPECT_EQ(VQJ_Usercentrics_Manager::InitializedWithError().Count(), 0);
        // Removed at once, so that the first round's boot is gone before the second one starts.
        Engine::DestroyImmediate(bootstrap->gameObject());
    }
}

TEST_F(BootstrapTest, AConsentStartErrorEndsTheWait)
{
    StartConsent();
    StartBoot(Engine::InternetReachability::ReachableViaCarrier);
    Loaded();
    // Shows that the finished load alone is not enough, so the activation below is due to the
    // reported error.
    Step(3);
    EXPECT_FALSE(Activated());
    ConsentStartFailed();
    Step();
    EXPECT_TRUE(Activated());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "[Bootstrap] the consent platform failed to start; loading without consents"));
}

TEST_F(BootstrapTest, AConsentStartThatFailedBeforeTheBootListenedDoesNotHoldIt)
{
    // No platform: the wrapper's start fails in its own Start, before the boot subscribes.
    Engine::GameObject* consentObject = Create("Usercentrics");
    auto* consent = consentObject->AddComponent<VQJ_Usercentrics_Manager>();
    Step();
    // Confirms that the failure came before the boot exists. No event will follow, so the boot has
    // to learn of it from the stored result.
    ASSERT_EQ(consent->initializeResult(), VQJ_Usercentrics_Manager::InitializeResult::Error);
    StartBoot(Engine::InternetReachability::ReachableViaLocalArea);
    EXPECT_TRUE(bootstrap->gdprCompleted);
    Loaded();
    Step();
    EXPECT_TRUE(Activated());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "[Bootstrap] the consent platform had failed to start; loading without consents"));
}

TEST_F(BootstrapTest, AConsentPlatformThatNeverAnswersIsWaitedForTenSeconds)
{
    StartBoot(Engine::InternetReachability::ReachableViaLocalArea);
    Loaded();
    // No wrapper is created here, so nothing can answer. The two waits bracket the limit: 9.5 s is
    // still short of ten, and 10.5 s is past it.
    StepSeconds(9.5);
    EXPECT_FALSE(Activated());
    StepSeconds(1.0);
    EXPECT_TRUE(Activated());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "[Bootstrap] no consent report after 10 s; loading without it"));
}

TEST_F(BootstrapTest, TheDurationLineCarriesSecondsAndMillisecondsOfOneElapsedTime)
{
    StartBoot(Engine::InternetReachability::NotReachable);
    Loaded();
    Step();
    const std::regex line(R"(Main scene loaded, duration: ([0-9.e-]+)s \(([0-9.e-]+)ms\))");
    bool found = false;
    for (const std::string& text : log().Lines(Engine::LogLevel::Info)) {
        std::smatch match;
        // The pattern must match the whole line, so other info messages are skipped.
        if (!std::regex_match(text, match, line)) continue;
        found = true;
        // A line with 0.25 s must also say 250 ms. Two separate clock readings would differ by
        // more than the tolerance of a millionth of a millisecond.
        EXPECT_NEAR(std::stod(match[1]) * 1000.0, std::stod(match[2]), 1e-6);
    }
    // Without this check the test would pass even if no duration line was logged at all.
    EXPECT_TRUE(found);
}

} // namespace
