// What every stage gets from its base: the continue button and the automatic skip, and the
// skip controller behind the button.
#include "core/signals/GameSignals.h"
#include "core/ui/UIManager.h"
#include "detailing/stages/ADetailingState.h"
#include "detailing/stages/DetailingSkipController.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/FrameDriver.h"
#include "engine/ui/Button.h"
#include "ui/gameplay/DetailingPanel.h"
#include "ui/gameplay/SkipStagePanel.h"

#include <gtest/gtest.h>

namespace {

using namespace Detailing::DetailingStates;
using Detailing::DetailingSkipController;

// The smallest stage that can be created. It adds nothing but Skip, so what these tests see comes
// from the base class.
class PlainStage : public ADetailingState {
public:
    void Skip() override { FinishAtOnce(); }
};

// Wires the real UI manager, panels and skip controller around one plain stage. The order matters:
// whatever an injected object looks up in the container has to be bound before its Inject call.
class DetailingStateBaseTest : public Engine::Testing::FrameDriver {
protected:
    DetailingStateBaseTest()
    {
        bus.DeclareSignal<Core::Signals::PanelShowSignal>();
        bus.DeclareSignal<Core::Signals::PanelHideSignal>();
        container.BindInstance(bus);
        // The UI root starts inactive and is switched on once the panels, the button part and the
        // manager are in place, so nothing under it runs half wired.
        Engine::GameObject* ui = Create("UI", nullptr, false);
        panel = Create("SkipStagePanel", ui->transform())->AddComponent<UI::SkipStagePanel>();
        detailingPanel = Create("DetailingPanel", ui->transform())->AddComponent<UI::DetailingPanel>();
        UI::DetailingPanel::Parts parts;
        parts.ChangeToolsButton = Create("ChangeTools", detailingPanel->transform())->AddComponent<Engine::Button>();
        detailingPanel->SetParts(parts);
        manager = ui->AddComponent<UI::UIManager>();
        manager->Inject(container);
        ui->SetActive(true);
        // The manager is bound before the skip controller is injected, and the controller before
        // the stage, so the later ones can find the earlier ones.
        container.BindInstance(*manager);
        skip = Create("Skip")->AddComponent<DetailingSkipController>();
        skip->Inject(container);
        container.BindInstance(*skip);
        stage = Create("Stage")->AddComponent<PlainStage>();
        stage->Inject(container);
    }

    // One update at that progress, as the driver runs it.
    void UpdateAt(float progress)
    {
        // Progress is written directly, so the thresholds can be tested without a car or masks.
        stage->Progress = progress;
        stage->OnUpdate();
    }
    // Reads the panel's own object rather than the controller's flag, which lets the table below
    // check that the two agree.
    bool ButtonShown() const { return panel->gameObject()->activeSelf(); }

    Engine::SignalBus bus;
    Engine::DiContainer container;
    UI::SkipStagePanel* panel = nullptr;
    UI::DetailingPanel* detailingPanel = nullptr;
    UI::UIManager* manager = nullptr;
    DetailingSkipController* skip = nullptr;
    PlainStage* stage = nullptr;
};

TEST_F(DetailingStateBaseTest, WithTheDefaultsNothingShowsAndNothingCompletes)
{
    stage->OnEnterState(nullptr);
    // Full progress would pass whatever threshold was set, so the result shows that both
    // behaviours are off until configured.
    UpdateAt(1.0f);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(stage->Completed);
}

// Both settings are a switch followed by a threshold, and an empty {} leaves that behaviour off.
struct ThresholdCase {
    const char* Name;
    DetailingContinueButtonBehaviourSettings Button;
    DetailingAutoSkipBehaviourSettings AutoSkip;
    float Progress;
    bool Shown;
    bool Completed;
};

class ThresholdTable : public DetailingStateBaseTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdTable, ButtonAndAutoSkipAtTheirThresholds)
{
    const ThresholdCase& c = GetParam();
    stage->SetContinueButtonBehaviourSettings(c.Button);
    stage->SetAutoSkipBehaviourSettings(c.AutoSkip);
    stage->OnEnterState(nullptr);
    UpdateAt(c.Progress);
    EXPECT_EQ(ButtonShown(), c.Shown);
    EXPECT_EQ(skip->Visible(), c.Shown);
    EXPECT_EQ(stage->Completed, c.Completed);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, ThresholdTable,
                         ::testing::Values(ThresholdCase{"ButtonNotAtThreshold", {true, 0.9f}, {}, 0.9f, false, false},
                                           ThresholdCase{"ButtonJustAbove", {true, 0.9f}, {}, 0.9001f, true, false},
                                           ThresholdCase{"AutoSkipAtThreshold", {}, {true, 0.9f}, 0.9f, false, true},
                                           ThresholdCase{"AutoSkipBelow", {}, {true, 0.9f}, 0.8999f, false, false},
                                           ThresholdCase{"BothOnSkipWins", {true, 0.5f}, {true, 0.9f}, 0.95f, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DetailingStateBaseTest, PressingTheButtonCompletesAndLeavingHidesIt)
{
    stage->SetContinueButtonBehaviourSettings({true, 0.9f});
    stage->OnEnterState(nullptr);
    // Made visible first, so that finding it hidden after the update proves the continue button
    // pushed it aside.
    detailingPanel->SetChangeToolsButtonVisibility(true);
    UpdateAt(0.95f);
    ASSERT_TRUE(ButtonShown());
    EXPECT_FALSE(detailingPanel->ChangeToolsButtonVisible()) << "the shop button makes way";
    // 0.5 is well under the 0.9 threshold, so the threshold decides when the button appears but
    // does not take it away.
    UpdateAt(0.5f);
    EXPECT_TRUE(ButtonShown()) << "a shown button stays when progress falls back";
    panel->Press();
    EXPECT_TRUE(stage->Completed);
    EXPECT_FALSE(panel->HasPressedAction()) << "the action runs once";
    stage->OnLeaveState(nullptr);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(skip->Visible());
}

TEST_F(DetailingStateBaseTest, EnteringHidesAButtonLeftFromBefore)
{
    // Shown straight from the controller with an empty action, standing in for a button that an
    // earlier stage left up.
    skip->Show([] {});
    ASSERT_TRUE(ButtonShown());
    stage->OnEnterState(nullptr);
    EXPECT_FALSE(ButtonShown());
}

TEST_F(DetailingStateBaseTest, ShowWhileUpKeepsTheFirstActionShowAfterHideTakesTheNew)
{
    int first = 0, second = 0;
    skip->Show([&] { ++first; });
    // The button is already up, so this call must not replace the waiting action; the press then
    // raises first to 1 and leaves second at 0.
    skip->Show([&] { ++second; });
    panel->Press();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    skip->Hide();
    // The second Hide finds nothing shown and must do no harm. After it, Show accepts a new
    // action, and second ends at 1 because the Show call ignored earlier left nothing queued.
    skip->Hide();
    skip->Show([&] { ++second; });
    panel->Press();
    EXPECT_EQ(second, 1);
}

} // namespace
