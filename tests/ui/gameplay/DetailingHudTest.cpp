// The detailing top bar and the stage panels: the strip laid out and scrolled as the stages
// go, the progress bars easing toward what the stages report, the slides in and out.
#include "core/ui/ScrollRectUtils.h"
#include "engine/core/Exceptions.h"
#include "engine/tween/Tweens.h"
#include "tests/ui/gameplay/HudFixture.h"
#include "ui/gameplay/ActionProgressPanel.h"
#include "ui/gameplay/ClientHappinessPanel.h"
#include "ui/gameplay/DetailingPanel.h"
#include "ui/gameplay/FamePanel.h"
#include "ui/gameplay/StageProgressBar.h"
#include "ui/gameplay/StageProgressPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Career::EGameJobStage;
using State = UI::DetailingStageInfo::EState;

// The strip's sizes as the template lays them out.
constexpr float IconWidth = 100.0f;
constexpr float ArrowWidth = 26.0f;
constexpr float Gap = UI::DetailingPanel::StripGap;
// The icon, arrow and viewport widths are written out here, while the gap is read from the panel.
// When the template's sizes change, these numbers must change too.
constexpr float Viewport = 780.0f;

// Casts 0 to n-1 to stages. The tests look up ExteriorFoam as the first icon, so they rely on it
// having the value 0 and on the values after it having no holes.
std::vector<EGameJobStage> FirstStages(int n)
{
    std::vector<EGameJobStage> stages;
    for (int i = 0; i < n; ++i) stages.push_back(static_cast<EGameJobStage>(i));
    return stages;
}

// Every icon and arrow is counted with a gap after it, and the gap after the last icon is taken
// off again. Three stages give 3 icons, 2 arrows and 4 gaps: 352 plus 4 times Gap.
float StripWidth(int n) { return (ArrowWidth + Gap) * static_cast<float>(n - 1) + (IconWidth + Gap) * static_cast<float>(n) - Gap; }

class DetailingHudTest : public HudTesting::HudFixture {
protected:
    UI::DetailingPanel* Panel()
    {
        auto* panel = Make<UI::DetailingPanel>("DetailingPanel");
        // The check is not fatal, since GoogleTest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // The stage has to be in the strip: FindStage gives null for others, and the result is used
    // unchecked.
    static float IconX(UI::DetailingPanel& panel, EGameJobStage stage)
    {
        return dynamic_cast<Engine::RectTransform*>(panel.FindStage(stage)->transform())->anchoredPosition().x;
    }
};

struct StripCase {
    const char* Name;
    int Stages;
    float FirstX;  // left edge of the first icon in the content
    float Content; // content width
};

class StripLayout : public DetailingHudTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(StripLayout, ShortStripsAreCentredLongOnesStartAtTheLeft)
{
    const StripCase& c = GetParam();
    UI::DetailingPanel* panel = Panel();
    panel->Initialize(FirstStages(c.Stages));
    ASSERT_EQ(panel->StageCount(), c.Stages);
    EXPECT_FLOAT_EQ(panel->StripContent()->rect().width, c.Content);
    EXPECT_FLOAT_EQ(panel->StripContent()->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(IconX(*panel, EGameJobStage::ExteriorFoam), c.FirstX);
    // Icons and arrows alternate with the gap on each side of every arrow.
    for (int i = 1; i < c.Stages; ++i)
        EXPECT_FLOAT_EQ(IconX(*panel, static_cast<EGameJobStage>(i)), c.FirstX + static_cast<float>(i) * (IconWidth + ArrowWidth + 2 * Gap));
    // Each stage after the first adds an icon and an arrow, so 12 stages make 23 children.
    EXPECT_EQ(panel->StripContent()->childCount(), 2 * c.Stages - 1) << "no arrow after the last icon";
    for (int i = 0; i < c.Stages; ++i) EXPECT_EQ(panel->FindStage(static_cast<EGameJobStage>(i))->State(), State::Idle);
}

// The content is never narrower than the viewport. One icon leaves (780 - 100) / 2 = 340 on its
// left in a content of 780. Twelve stages need 1486 plus 22 gaps, more than the viewport, so the
// content grows to that width and the first icon sits at 0.
INSTANTIATE_TEST_SUITE_P(DetailingPanel, StripLayout,
                         ::testing::Values(StripCase{"OneStageNoArrow", 1, (Viewport - IconWidth) / 2, Viewport},
                                           StripCase{"ThreeCentred", 3, (Viewport - StripWidth(3)) / 2, Viewport},
                                           StripCase{"TwelveFromTheLeft", 12, 0.0f, StripWidth(12)}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DetailingHudTest, InitializeAgainReplacesTheStrip)
{
    UI::DetailingPanel* panel = Panel();
    panel->Initialize(FirstStages(12));
    panel->Initialize({EGameJobStage::CleanWheels});
    EXPECT_EQ(panel->StageCount(), 1);
    // The stage count is right at once, but the children are counted only after a frame, by which
    // time the old icons and arrows have to be gone.
    Step();
    EXPECT_EQ(panel->StripContent()->childCount(), 1);
    EXPECT_EQ(panel->FindStage(EGameJobStage::ExteriorFoam), nullptr);
    EXPECT_FLOAT_EQ(panel->StripContent()->rect().width, Viewport);
}

// Expected is the x of the content, which goes negative as the strip moves left to bring later
// stages into view.
struct ScrollCase {
    const char* Name;
    int Stage;
    State To;
    float Expected;
};

class StripScroll : public DetailingHudTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(StripScroll, ACurrentOrCompletedStageScrollsIntoViewWithinTheContent)
{
    const ScrollCase& c = GetParam();
    UI::DetailingPanel* panel = Panel();
    panel->Initialize(FirstStages(12));
    panel->SetStageState(static_cast<EGameJobStage>(c.Stage), c.To);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(panel->StripContent()->anchoredPosition().x, c.Expected);
    EXPECT_EQ(panel->FindStage(static_cast<EGameJobStage>(c.Stage))->State(), c.To);
}

// The distance from the left edge of one icon to that of the next: an icon, an arrow and the two
// gaps around it.
constexpr float Pitch = IconWidth + ArrowWidth + 2 * Gap;
// The scroll puts the viewport's right edge 2.2 icon widths past the left edge of the stage's
// icon, which leaves 1.2 widths free beside it. For stage 8 that is 1008 - 780 + 220 = 448 plus 16
// gaps. The last stage would need 826 plus 22 gaps, but the content ends at 706 plus 22 gaps, so
// the scroll is clamped there. Stage 2 is in view already, and setting Idle does not move the
// strip even for the last stage.
INSTANTIATE_TEST_SUITE_P(
    DetailingPanel, StripScroll,
    ::testing::Values(ScrollCase{"InViewStays", 2, State::Current, 0.0f},
                      ScrollCase{"PastTheRightEdge", 8, State::Current, -(8 * Pitch - Viewport + 2.2f * IconWidth)},
                      ScrollCase{"CompletedScrollsToo", 8, State::Completed, -(8 * Pitch - Viewport + 2.2f * IconWidth)},
                      ScrollCase{"LastIsClampedToTheEnd", 11, State::Current, Viewport - StripWidth(12)},
                      ScrollCase{"IdleNeverScrolls", 11, State::Idle, 0.0f}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DetailingHudTest, AStageNotInTheStripOrAHiddenStripChangesNothing)
{
    UI::DetailingPanel* panel = Panel();
    panel->Initialize({EGameJobStage::ExteriorFoam, EGameJobStage::CleanWheels});
    // CleanSeats is not in the strip; the call must pass quietly and leave the other icons as they
    // were.
    panel->SetStageState(EGameJobStage::CleanSeats, State::Current);
    EXPECT_EQ(panel->FindStage(EGameJobStage::ExteriorFoam)->State(), State::Idle);
    panel->HideStages();
    // While the strip is hidden a state change is dropped, not stored for later. The icon can
    // still be found and remains Idle.
    panel->SetStageState(EGameJobStage::CleanWheels, State::Completed);
    EXPECT_EQ(panel->FindStage(EGameJobStage::CleanWheels)->State(), State::Idle);
    panel->Initialize({EGameJobStage::CleanWheels});
    panel->SetStageState(EGameJobStage::CleanWheels, State::Completed);
    EXPECT_EQ(panel->FindStage(EGameJobStage::CleanWheels)->State(), State::Completed) << "Initialize shows the strip again";
}

TEST_F(DetailingHudTest, StageIconsShowTheirStateAndRefuseOthers)
{
    UI::DetailingPanel* panel = Panel();
    panel->Initialize({EGameJobStage::ExteriorFoam});
    UI::DetailingStageInfo* info = panel->FindStage(EGameJobStage::ExteriorFoam);
    const Engine::Color idle = info->Icon()->color();
    info->SetState(State::Completed);
    EXPECT_TRUE(info->CompletedMarkShown());
    info->SetState(State::Current);
    EXPECT_FALSE(info->CompletedMarkShown());
    EXPECT_NE(info->Icon()->color(), idle) << "the current stage stands out";
    // Caught by hand instead of with EXPECT_THROW, because the name of the refused parameter is
    // checked as well.
    try {
        info->SetState(static_cast<State>(3));
        FAIL() << "a state outside the enumeration is refused";
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "state");
    }
    // The refused call must leave the previous state in place.
    EXPECT_EQ(info->State(), State::Current);
}

TEST_F(DetailingHudTest, StageIconsFitTheirLongerSide)
{
    UI::DetailingPanel* panel = Panel();
    panel->Initialize({EGameJobStage::ExteriorFoam});
    UI::DetailingStageInfo* info = panel->FindStage(EGameJobStage::ExteriorFoam);
    // The size is set once and holds for icons set later. The longer side becomes 50 and the other
    // keeps the proportion: 40 by 20 is scaled by 1.25 to 50 by 25, and 20 by 40 turns into 25 by
    // 50.
    info->SetSizeToFit(50.0f);
    auto texture = std::make_shared<Engine::Texture2D>(40, 20);
    info->SetIcon(Engine::Sprite::FromTexture(texture));
    EXPECT_EQ(info->Icon()->rectTransform()->sizeDelta(), Engine::Vector2(50.0f, 25.0f));
    info->SetIcon(Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(20, 40)));
    EXPECT_EQ(info->Icon()->rectTransform()->sizeDelta(), Engine::Vector2(25.0f, 50.0f));
}

TEST_F(DetailingHudTest, TheTopBarSlidesInAndOutAndHidingEndsInactive)
{
    UI::DetailingPanel* panel = Panel();
    auto* bar = dynamic_cast<Engine::RectTransform*>(panel->transform()->Find("TopBar"));
    ASSERT_NE(bar, nullptr);
    panel->Show();
    // Show moves the bar to its starting offset at once, before a frame runs, so it does not flash
    // at its final place.
    EXPECT_EQ(bar->anchoredPosition(), Engine::Vector2(0.0f, UI::DetailingPanel::SlideDistance));
    StepSeconds(0.35);
    EXPECT_EQ(bar->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
    panel->Hide();
    // The panel has to stay active during the slide, or the movement would not be seen; it is
    // switched off only once the slide is over, here within 0.35 s.
    StepSeconds(0.15);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "still sliding";
    StepSeconds(0.2);
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    // Shown again mid-slide: the slide out is dropped and the panel stays.
    panel->Show();
    StepSeconds(0.35);
    panel->Hide();
    StepSeconds(0.1);
    panel->Show();
    // Long enough to pass the moment when the interrupted slide out would have switched the panel
    // off.
    StepSeconds(0.5);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(bar->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
}

TEST_F(DetailingHudTest, TheBackButtonRunsItsCallbackEveryTimeAndNothingWithout)
{
    UI::DetailingPanel* panel = Panel();
    panel->BackButton()->Press();
    int calls = 0;
    panel->SetBackButtonCallback([&] { ++calls; });
    panel->BackButton()->Press();
    // Unlike the action of the continue button, this callback is kept after a press and runs
    // again.
    panel->BackButton()->Press();
    EXPECT_EQ(calls, 2);
    panel->SetBackButtonVisibility(false);
    EXPECT_FALSE(panel->BackButtonVisible());
}

TEST_F(DetailingHudTest, TheChangeToolsButtonStartsBelowAndSlidesToItsPlace)
{
    UI::DetailingPanel* panel = Panel();
    auto* rect = dynamic_cast<Engine::RectTransform*>(panel->ChangeToolsButton()->transform());
    // The hidden place is read from the panel instead of written as a number, so the test checks
    // only the distance moved.
    const Engine::Vector2 hidden = rect->anchoredPosition();
    EXPECT_FALSE(panel->ChangeToolsButtonVisible());
    panel->SetChangeToolsButtonVisibility(true);
    StepSeconds(0.35);
    EXPECT_EQ(rect->anchoredPosition(), hidden + Engine::Vector2(0.0f, UI::DetailingPanel::SlideDistance));
    EXPECT_TRUE(panel->ChangeToolsButtonVisible());
    panel->SetChangeToolsButtonVisibility(false);
    StepSeconds(0.35);
    EXPECT_EQ(rect->anchoredPosition(), hidden);
}

TEST_F(DetailingHudTest, TheStageBarEasesTowardTheProgressAndTakesNaNAsZero)
{
    UI::DetailingPanel* panel = Panel();
    UI::StageProgressBar* bar = panel->ProgressBar();
    // Without animation the bar jumps, which gives the easing below a known start at 0.
    panel->SetStageProgress(0.0f, false);
    panel->SetStageProgress(0.6f, true);
    Step();
    EXPECT_GT(bar->Fill(), 0.0f);
    EXPECT_LT(bar->Fill(), 0.6f);
    StepSeconds(3.0);
    // The easing only has to come close to its target, so this is checked with a tolerance; the
    // jump to 1 that follows has to be exact.
    EXPECT_NEAR(bar->Fill(), 0.6f, 1e-3f);
    panel->SetStageProgress(1.0f, false);
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);

    panel->SetStageProgress(std::numeric_limits<float>::quiet_NaN(), false);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "T is not a number!"));
    EXPECT_FLOAT_EQ(bar->TargetProgress(), 0.0f);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.0f);
    // Arithmetic on NaN gives NaN again, so a single one that got into the easing would stay in
    // the fill. The extra frame shows that it did not.
    Step();
    EXPECT_FALSE(std::isnan(bar->Fill()));
}

TEST_F(DetailingHudTest, TheStagePanelStartsFullDrainsAndCounts)
{
    auto* panel = Make<UI::StageProgressPanel>("StageProgressPanel");
    // This panel starts full and is drained by lower values, whereas the top bar starts from
    // empty.
    EXPECT_FLOAT_EQ(panel->Fill(), 1.0f);
    panel->SetProgress(0.25f, true);
    StepSeconds(2.0);
    EXPECT_NEAR(panel->Fill(), 0.25f, 1e-3f);
    panel->SetProgress(0.8f, false);
    EXPECT_FLOAT_EQ(panel->Fill(), 0.8f);

    EXPECT_FALSE(panel->CounterLabel()->gameObject()->activeSelf());
    // Setting the counts also shows the label, which is hidden until then.
    panel->SetElementsLeft(2, 4);
    EXPECT_TRUE(panel->CounterLabel()->gameObject()->activeSelf());
    EXPECT_EQ(panel->CounterLabel()->text(), "2/4");
    panel->SetElementsLeftVisibility(false);
    EXPECT_FALSE(panel->CounterLabel()->gameObject()->activeSelf());
}

TEST_F(DetailingHudTest, EveryToolHasAPictureAndAMissingOneKeepsThePrevious)
{
    auto* panel = Make<UI::StageProgressPanel>("StageProgressPanel");
    // The loop takes Light as the last tool; one added after it would not be covered until this
    // bound is changed.
    for (int tool = 0; tool <= static_cast<int>(UI::EStageProgressToolIcon::Light); ++tool) {
        panel->SetIcon(static_cast<UI::EStageProgressToolIcon>(tool));
        EXPECT_NE(panel->IconImage()->sprite(), nullptr) << tool;
    }
    // Counted before the icons are taken away, because the missing picture below logs an error on
    // purpose.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
    const auto shown = panel->IconImage()->sprite();
    panel->SetIcons({});
    // With no picture for the tool, the panel logs the tool's name and leaves the earlier sprite
    // on show instead of a blank image.
    panel->SetIcon(UI::EStageProgressToolIcon::Hammer);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Couldn't find icon for tool: Hammer"));
    EXPECT_EQ(panel->IconImage()->sprite(), shown);
}

TEST_F(DetailingHudTest, TheActionRingEasesToItsFillAndPlaceOrJumps)
{
    auto* panel = Make<UI::ActionProgressPanel>("ActionProgressPanel");
    // Unanimated calls set the start of both the place and the fill, so that the eased values can
    // be checked against it.
    panel->SetScreenPosition({300.0f, 500.0f}, false);
    EXPECT_EQ(panel->RingPosition(), Engine::Vector2(300.0f, 500.0f));
    panel->SetProgress(0.5f, false);
    EXPECT_FLOAT_EQ(panel->Fill(), 0.5f);
    panel->SetScreenPosition({600.0f, 900.0f}, true);
    panel->SetProgress(1.0f, true);
    Step();
    // After one frame the ring must have left its start without having arrived, which tells easing
    // from a jump.
    EXPECT_GT(panel->RingPosition().x, 300.0f);
    EXPECT_LT(panel->RingPosition().x, 600.0f);
    StepSeconds(2.0);
    EXPECT_NEAR(panel->RingPosition().x, 600.0f, 0.5f);
    EXPECT_NEAR(panel->RingPosition().y, 900.0f, 0.5f);
    EXPECT_NEAR(panel->Fill(), 1.0f, 1e-3f);
}

TEST_F(DetailingHudTest, TheHappinessPointerIsClampedToTheScale)
{
    auto* panel = Make<UI::ClientHappinessPanel>("ClientHappinessPanel");
    // The pointer's parent is the scale, and its width turns a happiness of 0 to 1 into a
    // position: 0.25 lands at a quarter of the width, while -1 and 3 stop at the two ends.
    const float width = dynamic_cast<Engine::RectTransform*>(panel->Pointer()->parent())->rect().width;
    for (const auto& [happiness, expected] : std::vector<std::pair<float, float>>{{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {3.0f, 1.0f}}) {
        panel->SetHappinessPointer(happiness);
        EXPECT_FLOAT_EQ(panel->Pointer()->anchoredPosition().x, expected * width) << happiness;
    }
}

TEST_F(DetailingHudTest, TheFameBarTweensOrJumps)
{
    auto* panel = Make<UI::FamePanel>("FamePanel");
    panel->SetFill(0.4f, false);
    EXPECT_FLOAT_EQ(panel->Fill(), 0.4f);
    panel->SetFill(0.9f, true);
    // A tenth of a second falls inside the tween, so the fill has to lie strictly between its
    // start and its target.
    StepSeconds(0.1);
    EXPECT_GT(panel->Fill(), 0.4f);
    EXPECT_LT(panel->Fill(), 0.9f);
    panel->SetFill(0.2f, false);
    // The tween toward 0.9 would have gone on during this wait; an unchanged 0.2 shows that the
    // jump cancelled it and did not just set the fill for one frame.
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(panel->Fill(), 0.2f) << "the running tween is dropped";
}

} // namespace
