// The detailing hints' timing: first sightings shown at once and saved, the re-show pause
// after a touch, the label's own timers and where it stands, and the hints that need data.
#include "core/catalogues/ActivityIcons.h"
#include "engine/core/Exceptions.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/text/RtlShaper.h"
#include "engine/ui/EventSystem.h"
#include "tests/tutorial/HintsFixture.h"
#include "tutorial/DetailingTutorialLabel.h"
#include "tutorial/ETutorialNames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Tutorial::ETutorial;

// Gives the plain tests a suite name of their own; the parameterised suites below derive from the
// same fixture.
class HintsTest : public HintsTesting::HintsFixture {};

// One run of the HandPause tests: whether the tutorial is completed first, and the pause the
// controller should then use.
struct PauseCase {
    bool TutorialCompleted;
    float Pause;
};

class HandPause : public HintsTesting::HintsFixture, public ::testing::WithParamInterface<PauseCase> {};

// Walks through one touch: 0.5 s into it the hand is still there, at 1.1 s it has gone, and it
// stays away for the 2 s more that the finger is down. The pause is counted from the lift, not
// from the press.
TEST_P(HandPause, AFirstSightingShowsAtOnceOutlastsTouchesForASecondAndReturnsThePauseAfterTheFingerLifts)
{
    if (GetParam().TutorialCompleted) CompleteTutorial();
    hints->SetTutorial(ETutorial::FoamEmitter);
    Step();
    EXPECT_TRUE(HandShown()) << "shown at once";

    Down();
    Seconds(0.5f);
    EXPECT_TRUE(HandShown()) << "a touch in the first second does not hide it";
    Seconds(0.6f);
    EXPECT_FALSE(HandShown()) << "held past the second";

    Seconds(2.0f);
    EXPECT_FALSE(HandShown()) << "a finger that stays keeps it hidden";
    Up();
    // Brackets the pause: still hidden three frames before its end, shown one frame after it. The
    // margin absorbs frame rounding but still catches a pause of the wrong length.
    Seconds(GetParam().Pause - 3 * Frame);
    EXPECT_FALSE(HandShown());
    Seconds(4 * Frame);
    EXPECT_TRUE(HandShown()) << "back the pause after the finger lifted";
}

TEST_P(HandPause, AHintSeenBeforeWaitsThePauseEvenWithoutATouch)
{
    if (GetParam().TutorialCompleted) CompleteTutorial();
    // Marking the hint as seen takes away the first sighting, which would otherwise show the hand
    // in the first Step.
    Seen({ETutorial::FoamEmitter});
    hints->SetTutorial(ETutorial::FoamEmitter);
    Step();
    EXPECT_FALSE(HandShown());
    Seconds(GetParam().Pause - 3 * Frame);
    EXPECT_FALSE(HandShown());
    Seconds(4 * Frame);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(persistent.DirtyCount, 0) << "nothing new to save";
}

// The pauses come from the controller's own constants, so changing their values needs no change
// here. What is tested is which of the two applies.
INSTANTIATE_TEST_SUITE_P(DetailingHints, HandPause,
                         ::testing::Values(PauseCase{false, Tutorial::DetailingTutorialController::ONBOARDING_SHOW_DELAY},
                                           PauseCase{true, Tutorial::DetailingTutorialController::SHOW_DELAY}),
                         [](const auto& info) { return std::string(info.param.TutorialCompleted ? "AfterTheTutorial" : "DuringTheTutorial"); });

TEST_F(HintsTest, FirstSightingsAreSavedOnceInTheOrderSeen)
{
    // Starts with no saved tutorial state at all, so the first sighting has to create it.
    persistent.State->DetailingTutorialState.reset();
    hints->SetTutorial(ETutorial::WindowsSpray);
    hints->SetTutorial(ETutorial::WindowsCloth);
    // The repeat must add neither a second entry nor a dirty mark: three calls leave two entries
    // and a count of 2.
    hints->SetTutorial(ETutorial::WindowsSpray);
    ASSERT_TRUE(persistent.State->DetailingTutorialState);
    EXPECT_EQ(persistent.State->DetailingTutorialState->CompletedTutorials,
              (std::vector<ETutorial>{ETutorial::WindowsSpray, ETutorial::WindowsCloth}));
    EXPECT_EQ(persistent.DirtyCount, 2);
}

TEST_F(HintsTest, ExitLeavesNoHandAndNoLabel)
{
    hints->SetTutorial(ETutorial::FoamEmitter);
    Step();
    ASSERT_TRUE(HandShown());
    ASSERT_TRUE(hints->LabelShown());
    hints->Exit();
    Step();
    EXPECT_EQ(hints->CurrentSubController(), nullptr);
    EXPECT_FALSE(hints->Hand()->gameObject()->activeSelf());
    EXPECT_FALSE(hints->LabelShown());
    // Longer than the five seconds after which an untouched label would return.
    Seconds(6.0f);
    EXPECT_FALSE(hints->LabelShown()) << "the label does not come back after Exit";
}

// The label has its own clock, apart from the hand's. Touches are ignored for its first 1.5 s, and
// once hidden it returns 5 s after the last moment of touching.
TEST_F(HintsTest, TheLabelIgnoresTouchesForItsFirstSecondsAndReturnsFiveSecondsAfterTheLastTouch)
{
    Seen({ETutorial::FoamEmitter});
    hints->SetTutorial(ETutorial::FoamEmitter);
    Step();
    ASSERT_TRUE(hints->LabelShown());
    Down();
    Up();
    Seconds(1.0f);
    EXPECT_TRUE(hints->LabelShown()) << "a tap in the first 1.5 s";
    Seconds(0.5f);
    Down();
    EXPECT_FALSE(hints->LabelShown()) << "a touch after 1.5 s hides it";
    // The finger is held for 3 s and then lifted. Counted from the press, the label would be back
    // 2 s into the 4.9 s wait; counted from the lift, it returns only within the last 0.2 s, at
    // 5.1 s.
    Seconds(3.0f);
    Up();
    Seconds(4.9f);
    EXPECT_FALSE(hints->LabelShown()) << "the held finger counted as touching";
    Seconds(0.2f);
    EXPECT_TRUE(hints->LabelShown());
}

TEST_F(HintsTest, BlockedInputHidesTheHandAndTheLabelEvenOnAFirstSighting)
{
    hints->SetTutorial(ETutorial::FoamEmitter);
    Step();
    input->SetBlockInput(true);
    Seconds(0.5f);
    EXPECT_TRUE(HandShown()) << "the first second is kept";
    EXPECT_FALSE(hints->LabelShown());
    Seconds(0.6f);
    EXPECT_FALSE(HandShown());
}

// The second hint has no label text of its own, so the first hint's label remains, with its text
// and position. Its hiding on touch is off as well.
TEST_F(HintsTest, AHintWithoutALabelRowLeavesTheOldLabelWhereItIsAndNoLongerHidden)
{
    Seen({ETutorial::InteriorElementsFoam, ETutorial::InteriorElementsBrush});
    hints->SetTutorial(ETutorial::InteriorElementsFoam);
    Step();
    const std::string text = hints->Label()->TextLabel()->text();
    // An empty text would make the comparison at the end pass without proving anything.
    ASSERT_FALSE(text.empty());
    const Engine::Vector2 at = hints->Label()->Rect()->anchoredPosition();
    hints->SetTutorial(ETutorial::InteriorElementsBrush);
    // Goes past the 1.5 s in which touches are ignored anyway, so the touch that follows would
    // hide a label that still reacted.
    Seconds(2.0f);
    Down();
    Seconds(1.0f);
    EXPECT_TRUE(hints->LabelShown());
    EXPECT_EQ(hints->Label()->TextLabel()->text(), text);
    EXPECT_EQ(hints->Label()->Rect()->anchoredPosition(), at);
}

// OnScreen selects the expectation: the target's projected point when true, the rest position when
// false.
struct PlaceCase {
    const char* Name;
    Engine::Vector3 Target;
    bool OnScreen;
};

class LabelPlace : public HintsTesting::HintsFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(LabelPlace, TheLabelFollowsItsTargetOnScreenAndWaitsAtTheSideOtherwise)
{
    auto* target = Create("Target");
    target->transform()->SetPosition(GetParam().Target);
    hints->SetTutorial(ETutorial::FoamEmitter, target->transform());
    Step();
    const Engine::Vector2 at = hints->Label()->Rect()->anchoredPosition();
    if (!GetParam().OnScreen) {
        EXPECT_EQ(at, Tutorial::DetailingTutorialController::LabelRestPosition);
        return;
    }
    // The expected place is worked out independently: world to screen through the camera, then
    // screen to the local space of the hints' own rectangle, in which the label is anchored.
    Engine::Vector2 expected;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(GetParam().Target);
    ASSERT_TRUE(static_cast<Engine::RectTransform*>(hints->transform())->ScreenPointToLocalPoint({screen.x, screen.y}, expected));
    EXPECT_NEAR(at.x, expected.x, 0.01f);
    EXPECT_NEAR(at.y, expected.y, 0.01f);
}

// The case behind the camera is almost on its axis, so its x and y alone could pass for a point on
// screen; depth has to be checked too.
INSTANTIATE_TEST_SUITE_P(DetailingHints, LabelPlace,
                         ::testing::Values(PlaceCase{"InFront", {0.05f, -0.2f, 4.0f}, true},
                                           PlaceCase{"FarLeft", {-40.0f, 0.0f, 4.0f}, false},
                                           PlaceCase{"Above", {0.0f, 40.0f, 4.0f}, false},
                                           PlaceCase{"BehindTheCamera", {0.1f, 0.1f, -4.0f}, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HintsTest, ALabelFollowingATargetNearASideStaysWholeOnTheCanvas)
{
    auto* target = Create("Target");
    // With a 60 degree vertical field of view, half the view's height at depth 4 is 4 * tan(30°),
    // about 2.31, and the aspect ratio turns that into half the width. 0.95 of it puts the target
    // just inside the right edge, where a label centred on it would stick out.
    const float x = 0.95f * 4.0f * std::tan(30.0f * 3.14159265f / 180.0f) * camera->aspect();
    target->transform()->SetPosition({x, 0.0f, 4.0f});
    hints->SetTutorial(ETutorial::WheelsBrushFender, target->transform());
    Step();
    const Engine::Rect label = hints->Label()->Rect()->worldRect();
    const Engine::Rect canvas = static_cast<Engine::RectTransform*>(hints->transform())->worldRect();
    EXPECT_LE(label.x + label.width, canvas.x + canvas.width + 0.5f);
    EXPECT_GE(label.x, canvas.x - 0.5f);
    const Engine::Vector3 screen = camera->WorldToScreenPoint(target->transform()->position());
    EXPECT_NEAR(label.center().y, screen.y, 0.5f) << "moved sideways only";
}

TEST_F(HintsTest, WithoutATargetTheLabelWaitsAtTheSide)
{
    hints->SetTutorial(ETutorial::PressureWasher);
    Step();
    EXPECT_EQ(hints->Label()->Rect()->anchoredPosition(), Tutorial::DetailingTutorialController::LabelRestPosition);
}

// A hint started without the data it needs, and the error expected in the log.
struct DataCase {
    ETutorial Tutorial;
    const char* Logged;
};

class MissingData : public HintsTesting::HintsFixture, public ::testing::WithParamInterface<DataCase> {};

TEST_P(MissingData, IsLoggedAndLeavesNoHand)
{
    // An empty transform reference is the wrong kind of data for these hints: two of them take a
    // points-of-interest context and the third a list of objects.
    hints->SetTutorial(GetParam().Tutorial, nullptr, Engine::Ref<Engine::Transform>());
    Step();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, GetParam().Logged));
    EXPECT_EQ(hints->CurrentSubController(), nullptr);
    EXPECT_FALSE(hints->Hand()->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(DetailingHints, MissingData,
                         ::testing::Values(DataCase{ETutorial::TrashCan, "Incorrect data type for tutorial: TrashCan"},
                                           DataCase{ETutorial::InteriorDisassembly, "Incorrect data type for tutorial: InteriorDisassembly"},
                                           DataCase{ETutorial::InteriorAssembly, "The object list for tutorial InteriorAssembly is missing"}),
                         [](const auto& info) { return Tutorial::ETutorialName(info.param.Tutorial); });

// The casts get past the type system, so it is the controller's own range check that must throw,
// at both ends.
TEST_F(HintsTest, AKindOutsideTheEnumerationIsRefused)
{
    EXPECT_THROW(hints->SetTutorial(static_cast<ETutorial>(36)), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(hints->SetTutorial(static_cast<ETutorial>(-1)), Engine::ArgumentOutOfRangeException);
}

TEST_F(HintsTest, TheCaptionStaysUnderTheHand)
{
    Seen({ETutorial::OpenSingleChest});
    auto* chest = Create("Chest");
    // These are screen coordinates: the hand is expected at x = 300 itself, with no projection
    // through the camera.
    chest->transform()->SetPosition({300.0f, 700.0f, 0.0f});
    hints->SetTutorial(ETutorial::OpenSingleChest, nullptr, Engine::Ref<Engine::Transform>(chest->transform()));
    // Long enough for the pause that a hint seen before has to wait.
    Seconds(5.5f);
    ASSERT_TRUE(HandShown());
    EXPECT_NEAR(HandScreen().x, 300.0f, 0.01f);
    EXPECT_EQ(hints->TutorialText()->rectTransform()->anchoredPosition(),
              hints->Hand()->anchoredPosition() + Engine::Vector2(0.0f, Tutorial::DetailingTutorialController::CaptionOffset));
}

// The hand and label lie over the scene and the interface, so a raycast at either must find
// nothing, or they would swallow the touches they ask for.
TEST_F(HintsTest, TheOverlayTakesNoTouches)
{
    hints->SetTutorial(ETutorial::FoamEmitter);
    Step();
    ASSERT_TRUE(HandShown());
    ASSERT_TRUE(hints->LabelShown());
    const auto& events = Engine::EventSystem::Of(world());
    EXPECT_TRUE(events.RaycastAll(HandScreen()).empty());
    const Engine::Rect label = hints->Label()->Rect()->worldRect();
    EXPECT_TRUE(events.RaycastAll(label.center()).empty());
}

struct TextCase {
    const char* Language;
    const char* Text;
};

class LabelText : public HintsTesting::HintsFixture, public ::testing::WithParamInterface<TextCase> {};

// Checks the fit from both sides: the text is at most 700 wide at the chosen size, and one size
// larger would be too wide.
TEST_P(LabelText, TheTextTakesTheLargestSizeThatFitsAndTheLabelItsWidth)
{
    Localization::LocalizationSystem::SetSelectedLanguage(GetParam().Language);
    Tutorial::DetailingTutorialLabel& label = *hints->Label();
    label.SetText(GetParam().Text);
    Engine::Label& text = *label.TextLabel();
    const float size = text.fontSize();
    ASSERT_GT(size, 0.0f);
    EXPECT_LE(size, Tutorial::DetailingTutorialLabel::MaxFontSize);
    // For a right-to-left language the label holds the shaped text, so the raw string would not
    // compare equal.
    const std::string shown = Localization::LocalizationSystem::IsRightToLeft() ? Engine::RtlShaper::Shape(GetParam().Text) : GetParam().Text;
    EXPECT_EQ(text.text(), shown);
    text.SetText(GetParam().Text);
    EXPECT_LE(text.TextWidthAt(size), 700.0f);
    // At the maximum size there is no larger one to try, and a short text may leave room to spare.
    if (size < Tutorial::DetailingTutorialLabel::MaxFontSize) {
        EXPECT_GT(text.TextWidthAt(size + 1.0f), 700.0f);
    }
    const float strip = text.rectTransform()->parentRect()->sizeDelta().x;
    EXPECT_FLOAT_EQ(strip, text.TextWidthAt(size));
    // The label also holds the round icon background beside the strip, so it must be wider than
    // the strip alone.
    EXPECT_GT(label.Rect()->sizeDelta().x, strip);
}

// The index keeps the names unique, as two cases share a language: English0, English1, Arabic2.
INSTANTIATE_TEST_SUITE_P(DetailingHints, LabelText,
                         ::testing::Values(TextCase{"English", "Wash the foam off"},
                                           TextCase{"English", "Hold on the trash to pick it up, then do it again and again until none is left"},
                                           TextCase{"Arabic", "اضغط مطولا على القمامة لالتقاطها"}),
                         [](const auto& info) { return std::string(info.param.Language) + std::to_string(info.index); });

} // namespace

namespace {

// Compares world rectangles: the icon and its background share a centre, and the strip begins
// where the background ends, each within one unit.
TEST_F(HintsTest, TheIconSitsInItsRoundBackgroundBeforeTheTextStrip)
{
    hints->SetTutorial(Tutorial::ETutorial::PressureWasher);
    Step(2);
    Tutorial::DetailingTutorialLabel& label = *hints->Label();
    const Engine::Rect icon = label.IconImage()->rectTransform()->worldRect();
    const Engine::Rect badge = label.IconImage()->rectTransform()->parentRect()->worldRect();
    const Engine::Rect strip = label.TextLabel()->rectTransform()->parentRect()->worldRect();
    EXPECT_NEAR(icon.center().x, badge.center().x, 1.0f);
    EXPECT_NEAR(icon.center().y, badge.center().y, 1.0f);
    EXPECT_NEAR(strip.x, badge.x + badge.width, 1.0f);
}

} // namespace
