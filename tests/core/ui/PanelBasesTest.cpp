// The two panel bases (plain and fading) and the scroll strip's clamp.
#include "core/ui/CanvasGroupFadeInOutPanel.h"
#include "core/ui/ScrollRectUtils.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/FrameDriver.h"

namespace {

// Counts OnDisable calls, so a test can tell one deactivation from a repeated one or from none at
// all.
class FadePanel : public UI::CanvasGroupFadeInOutPanel {
public:
    int disables = 0;
    void OnDisable() override { ++disables; }
};

class PanelBasesTest : public Engine::Testing::FrameDriver {
protected:
    // The canvas group is handed to the panel before a test calls Show or Hide, so both act on the
    // same alpha that the tests read through group.
    PanelBasesTest()
    {
        auto* go = Create("Fade");
        group = go->AddComponent<Engine::CanvasGroup>();
        panel = go->AddComponent<FadePanel>();
        panel->SetCanvasGroup(group);
    }

    bool Shown() const { return panel->gameObject()->activeSelf(); }

    Engine::CanvasGroup* group = nullptr;
    FadePanel* panel = nullptr;
};

TEST_F(PanelBasesTest, PlainPanelSwitchesItsObjectAtOnce)
{
    auto* plain = Create("Plain")->AddComponent<UI::APanel>();
    UI::ICanHide& asInterface = *plain;
    asInterface.Hide();
    EXPECT_FALSE(plain->gameObject()->activeSelf());
    asInterface.Show();
    EXPECT_TRUE(plain->gameObject()->activeSelf());
}

TEST_F(PanelBasesTest, FadeOutKeepsThePanelShownUntilItEnds)
{
    panel->Hide();
    // At 0.2 s the alpha must lie strictly between 0 and 1, and at 0.2 + 0.15 = 0.35 s the object
    // must be off, so the fade has to end between these two moments.
    StepSeconds(0.2);
    EXPECT_TRUE(Shown());
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    StepSeconds(0.15);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(panel->disables, 1);
}

TEST_F(PanelBasesTest, ShowDuringAFadeOutKillsItAndRisesFromThePresentAlpha)
{
    panel->Hide();
    StepSeconds(0.15);
    const float midway = group->alpha();
    panel->Show();
    Step();
    EXPECT_GE(group->alpha(), midway); // from where it stood, not from 0
    // Longer than a whole fade, so a fade-out left running would have switched the object off by
    // now.
    StepSeconds(0.5);
    EXPECT_TRUE(Shown()); // the killed fade-out never deactivates it
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(panel->disables, 0);
}

TEST_F(PanelBasesTest, SecondHideRestartsTheFadeAndDeactivatesOnce)
{
    panel->Hide();
    StepSeconds(0.2);
    panel->Hide();
    StepSeconds(0.2); // the first fade would have ended by now
    EXPECT_TRUE(Shown());
    // Now 0.4 s after the second Hide, so the restarted fade is over. The count of 1 shows that
    // the replaced fade did not deactivate the panel as well.
    StepSeconds(0.2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(panel->disables, 1);
}

TEST_F(PanelBasesTest, ShowOfAPanelNeverFadedOutSimplyStaysVisible)
{
    panel->Show();
    StepSeconds(0.5);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(group->alpha(), 1.0f);
}

// One row of the clamp table. Content 400 wide in a viewport of 300 may sit between 300 - 400 =
// -100 and 0, so -150 becomes -100, 20 becomes 0 and -60 stays. Content that is no wider than the
// viewport has only position 0.
struct ClampCase {
    float content;
    float viewport;
    float x;
    float expected;
};

class ClampTable : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampTable, KeepsTheContentInsideTheViewport)
{
    const ClampCase c = GetParam();
    EXPECT_EQ(UI::ScrollRectUtils::ClampContentAnchorPosX(c.content, c.viewport, c.x), c.expected);
}

INSTANTIATE_TEST_SUITE_P(ScrollRectUtils, ClampTable,
                         ::testing::Values(ClampCase{200.0f, 300.0f, -50.0f, 0.0f}, // narrower: stays at the left edge
                                           ClampCase{300.0f, 300.0f, -50.0f, 0.0f}, // as wide: [0, 0]
                                           ClampCase{400.0f, 300.0f, -150.0f, -100.0f},
                                           ClampCase{400.0f, 300.0f, 20.0f, 0.0f},
                                           ClampCase{400.0f, 300.0f, -60.0f, -60.0f}));

} // namespace
