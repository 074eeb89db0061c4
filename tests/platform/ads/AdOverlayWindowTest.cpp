// The simulated ad on screen: what the window says, Skip through real taps, and that the tap
// stays with the ad window instead of reaching the game's UI beneath it.
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "platform/ads/AdOverlayWindow.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedAdsTicker.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Platform::Ads;

struct Listener : ISimulatedAdListener {
    void OnSimulatedAdLoaded(const std::string&) override {}
    void OnSimulatedAdLoadFailed(const std::string&, const std::string&) override {}
    void OnSimulatedAdStarted(const std::string&) override {}
    void OnSimulatedAdEnded(const std::string&, ESimulatedAdOutcome outcome) override { ended.push_back(outcome); }
    std::vector<ESimulatedAdOutcome> ended;
};

class AdOverlayWindowTest : public Engine::Testing::FrameDriver {
protected:
    AdOverlayWindowTest()
    {
        Engine::EventSystem::Of(world());
        network->SetOverlay(window->Overlay());
        world().AddSystem(std::make_unique<SimulatedAdsTicker>(network));
    }

    void PlayAd()
    {
        network->Load("Rewarded_Android", &listener);
        StepSeconds(0.6);
        ASSERT_TRUE(network->Show("Rewarded_Android", &listener));
        Step();
    }

    // A finger down and up at the point, through the device input as a player's tap.
    void Tap(Engine::Vector2 at)
    {
        auto& input = Engine::InputSystem::Of(world());
        input.QueueTouch(0, Engine::TouchPhase::Began, at);
        Step();
        input.QueueTouch(0, Engine::TouchPhase::Ended, at);
        Step();
    }

    static Engine::Vector2 CenterOf(Engine::GameObject* go) { return static_cast<Engine::RectTransform*>(go->transform())->worldRect().center(); }

    std::shared_ptr<SimulatedAdNetwork> network = std::make_shared<SimulatedAdNetwork>(SimulatedAdSettings{0.5f, 30.0f, "completed", 0});
    AdOverlayWindow* window = AdOverlayWindow::Build(nullptr);
    Listener listener;
};

TEST_F(AdOverlayWindowTest, ShowsTheUnitTheOutcomeAndTheCountdownWhileTheAdPlays)
{
    EXPECT_FALSE(window->IsShowing());
    network->ScriptShow("Rewarded_Android", ESimulatedAdOutcome::Skipped);
    PlayAd();
    EXPECT_TRUE(window->IsShowing());
    EXPECT_EQ(window->unitText(), "Unit: Rewarded_Android");
    EXPECT_EQ(window->outcomeText(), "Ends: skipped");
    EXPECT_EQ(window->countdownText(), "Ad ends in 30 s");
    StepSeconds(10.0);
    EXPECT_EQ(window->countdownText(), "Ad ends in 20 s");
    StepSeconds(20.1);
    EXPECT_FALSE(window->IsShowing()) << "the ad ends on its timer";
    EXPECT_EQ(listener.ended, std::vector<ESimulatedAdOutcome>{ESimulatedAdOutcome::Skipped});
}

TEST_F(AdOverlayWindowTest, CountdownTextRoundsUpToWholeSeconds)
{
    const std::vector<std::pair<float, std::string>> cases = {
        {5.0f, "Ad ends in 5 s"}, {4.2f, "Ad ends in 5 s"}, {0.01f, "Ad ends in 1 s"}, {0.0f, "Ad ends in 0 s"}, {-1.0f, "Ad ends in 0 s"},
        {1e12f, "Ad ends in 999999 s"}, {std::numeric_limits<float>::infinity(), "Ad ends in 999999 s"},
        {std::numeric_limits<float>::quiet_NaN(), "Ad ends in 0 s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(AdOverlayWindow::CountdownText(seconds), text) << seconds;
}

TEST_F(AdOverlayWindowTest, TappingSkipEndsTheAdWithItsOutcomeAndNotTheGameButtonBeneath)
{
    // The game's UI: one full-screen button under every SDK window.
    Engine::GameObject* gameCanvas = Create("GameCanvas");
    gameCanvas->AddComponent<Engine::RectTransform>();
    gameCanvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* gameButtonObject = Create("GameButton", gameCanvas->transform());
    static_cast<Engine::RectTransform*>(gameButtonObject->AddComponent<Engine::RectTransform>())->Stretch();
    gameButtonObject->AddComponent<Engine::UiImage>();
    int gameClicks = 0;
    gameButtonObject->AddComponent<Engine::Button>()->onClick().Add([&] { ++gameClicks; });

    network->ScriptShow("Rewarded_Android", ESimulatedAdOutcome::RewardAfterHidden);
    PlayAd();
    ASSERT_TRUE(window->IsShowing());
    Tap(CenterOf(window->gameObject()));
    EXPECT_TRUE(window->IsShowing()) << "the backdrop is no button";
    Tap(CenterOf(window->skipButton()->gameObject()));
    EXPECT_FALSE(window->IsShowing());
    EXPECT_EQ(listener.ended, std::vector<ESimulatedAdOutcome>{ESimulatedAdOutcome::RewardAfterHidden});
    EXPECT_EQ(gameClicks, 0);
    Tap(CenterOf(gameButtonObject));
    EXPECT_EQ(gameClicks, 1) << "with the ad gone the game's UI gets taps again";
}

TEST_F(AdOverlayWindowTest, ADestroyedWindowLeavesTheAdATimer)
{
    Engine::DestroyImmediate(window->gameObject());
    PlayAd();
    EXPECT_TRUE(network->IsShowing());
    StepSeconds(30.1);
    EXPECT_EQ(listener.ended, std::vector<ESimulatedAdOutcome>{ESimulatedAdOutcome::Completed});
}

} // namespace
