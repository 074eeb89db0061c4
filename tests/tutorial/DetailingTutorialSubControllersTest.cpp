// How each kind of hint moves the hand: the points-of-interest target and its re-pick, the
// nearest object in view, the figure eight and the clips that repeat.
#include "car/CarCameraPointsOfInteresest.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/tutorial/HintsFixture.h"
#include "tutorial/DetailingTutorialHandAnimation.h"
#include "tutorial/DetailingTutorialSubControllerEightShape.h"
#include "tutorial/DetailingTutorialSubControllerTapAndHoldObject.h"
#include "tutorial/TapAndHoldPointsOfInterestContext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Tutorial::ETutorial;

// Adds small visible objects at known places, and a check of the hand against their projection.
// The parameterised suites below derive from it too.
class SubControllersTest : public HintsTesting::HintsFixture {
protected:
    Engine::GameObject* Piece(const std::string& name, const Engine::Vector3& at)
    {
        auto* piece = Create(name);
        piece->transform()->SetPosition(at);
        piece->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Cube(0.1f));
        piece->AddComponent<Engine::MeshRenderer>();
        return piece;
    }
    // The expected hand position for an object: its centre projected by the test's camera, with
    // the depth dropped.
    Engine::Vector2 Screen(const Engine::GameObject& piece) const
    {
        const Engine::Vector3 s = camera->WorldToScreenPoint(piece.transform()->position());
        return {s.x, s.y};
    }
    // Half a unit of tolerance on each axis.
    void ExpectHandAt(Engine::Vector2 at) const
    {
        EXPECT_NEAR(HandScreen().x, at.x, 0.5f);
        EXPECT_NEAR(HandScreen().y, at.y, 0.5f);
    }
};

// The list is changed after the hint has started, so the hint must keep reading the view. Losing
// the target hides the hand on the next frame, but a new target is picked only at the next
// re-pick, up to 0.125 s later.
TEST_F(SubControllersTest, ThePointsOfInterestHandMovesOnWithinAnEighthOfASecondWhenItsTargetIsNoLongerListed)
{
    auto* a = Piece("A", {-0.5f, 0.0f, 3.0f});
    auto* b = Piece("B", {0.5f, 0.2f, 3.0f});
    auto* view = Create("View")->AddComponent<Cars::CarCameraPointsOfInteresest>();
    view->VisibleObjects = {a->transform(), b->transform()};
    auto context = std::make_shared<Tutorial::TapAndHoldPointsOfInterestContext>();
    context->SceneObjects = {a, b};
    context->CurrentCameraPointsOfInterest = view;
    hints->SetTutorial(ETutorial::TrashCan, nullptr, std::shared_ptr<const Tutorial::TapAndHoldPointsOfInterestContext>(context));
    Step();
    ASSERT_TRUE(HandShown());
    ExpectHandAt(Screen(*a));
    EXPECT_TRUE(hints->TutorialText()->gameObject()->activeSelf()) << "the tap-and-hold caption";

    view->VisibleObjects = {b->transform()};
    Step();
    EXPECT_FALSE(hints->Hand()->gameObject()->activeSelf()) << "gone at once";
    // One full re-pick interval plus a frame, so a re-pick has happened wherever in the interval
    // the change fell.
    Seconds(0.125f + Frame);
    ASSERT_TRUE(hints->Hand()->gameObject()->activeSelf());
    ExpectHandAt(Screen(*b));
}

// The test keeps the writable context while the hint holds a pointer to const, so switching the
// camera point here reaches the running hint without another SetTutorial.
TEST_F(SubControllersTest, ThePointsOfInterestHandFollowsTheCameraPointInUse)
{
    auto* a = Piece("A", {-0.5f, 0.0f, 3.0f});
    auto* b = Piece("B", {0.5f, 0.2f, 3.0f});
    auto* left = Create("Left")->AddComponent<Cars::CarCameraPointsOfInteresest>();
    left->VisibleObjects = {a->transform()};
    auto* right = Create("Right")->AddComponent<Cars::CarCameraPointsOfInteresest>();
    right->VisibleObjects = {b->transform()};
    auto context = std::make_shared<Tutorial::TapAndHoldPointsOfInterestContext>();
    context->SceneObjects = {a, b};
    hints->SetTutorial(ETutorial::InteriorDisassembly, nullptr, std::shared_ptr<const Tutorial::TapAndHoldPointsOfInterestContext>(context));
    Step();
    EXPECT_FALSE(hints->Hand()->gameObject()->activeSelf()) << "no camera point yet";
    context->CurrentCameraPointsOfInterest = left;
    // Twice the eighth of a second between picks.
    Seconds(0.25f);
    ExpectHandAt(Screen(*a));
    context->CurrentCameraPointsOfInterest = right;
    Seconds(0.25f);
    ExpectHandAt(Screen(*b));
    // The other object is still active, but the view in use does not list it, so it must not be
    // chosen instead.
    b->SetActive(false);
    Step();
    EXPECT_FALSE(hints->Hand()->gameObject()->activeSelf()) << "taken: nothing left in this view";
}

// Being listed is not enough: the object starts behind the camera and the hand stays hidden. Once
// it is moved in front, a single Step shows the hand.
TEST_F(SubControllersTest, APointsOfInterestTargetOutOfViewHidesTheHand)
{
    auto* a = Piece("A", {0.0f, 0.0f, -3.0f});
    auto* view = Create("View")->AddComponent<Cars::CarCameraPointsOfInteresest>();
    view->VisibleObjects = {a->transform()};
    auto context = std::make_shared<Tutorial::TapAndHoldPointsOfInterestContext>();
    context->SceneObjects = {a};
    context->CurrentCameraPointsOfInterest = view;
    hints->SetTutorial(ETutorial::TrashCan, nullptr, std::shared_ptr<const Tutorial::TapAndHoldPointsOfInterestContext>(context));
    Seconds(0.25f);
    EXPECT_FALSE(hints->Hand()->gameObject()->activeSelf());
    a->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    Step();
    EXPECT_TRUE(hints->Hand()->gameObject()->activeSelf());
}

// Expected is an index into Positions, which are created in order.
struct ClosestCase {
    const char* Name;
    std::vector<Engine::Vector3> Positions;
    int Expected; // -1: none
};

class Closest : public SubControllersTest, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(Closest, TheNearestObjectInViewWinsTheLaterOneOnATie)
{
    Tutorial::TutorialObjects objects;
    for (std::size_t i = 0; i < GetParam().Positions.size(); ++i)
        objects.emplace_back(Piece("O" + std::to_string(i), GetParam().Positions[i]));
    // Called directly with the fixture's camera, so no hint has to run and no timing is involved.
    Engine::GameObject* chosen = Tutorial::DetailingTutorialSubControllerTapAndHoldObject::ClosestObject(*camera, objects);
    if (GetParam().Expected < 0)
        EXPECT_EQ(chosen, nullptr);
    else
        EXPECT_EQ(chosen, objects[static_cast<std::size_t>(GetParam().Expected)].get());
}

// In the tie cases each object is at depth 4 and one unit off the axis, so they are equally far
// and the highest index wins: 1 of two, 2 of three. Objects behind the camera or outside the view
// are passed over.
INSTANTIATE_TEST_SUITE_P(DetailingHints, Closest,
                         ::testing::Values(ClosestCase{"Nearest", {{0, 0, 6}, {0, 0, 3}, {0, 0, 9}}, 1},
                                           ClosestCase{"TieGoesToTheLater", {{-1, 0, 4}, {1, 0, 4}}, 1},
                                           ClosestCase{"TieOfThree", {{0, 1, 4}, {1, 0, 4}, {0, -1, 4}}, 2},
                                           ClosestCase{"NearestButBehind", {{0, 0, -1}, {0, 0, 8}}, 1},
                                           ClosestCase{"NearestButFarOff", {{30, 0, 2}, {0, 0, 8}}, 1},
                                           ClosestCase{"NoneInView", {{0, 0, -2}, {40, 0, 1}}, -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A missing list and a list whose only object is inactive both give null rather than an error.
TEST_F(SubControllersTest, NoListOrOnlyInactiveObjectsGiveNoNearest)
{
    EXPECT_EQ(Tutorial::DetailingTutorialSubControllerTapAndHoldObject::ClosestObject(*camera, std::nullopt), nullptr);
    auto* piece = Piece("Off", {0, 0, 3});
    piece->SetActive(false);
    EXPECT_EQ(Tutorial::DetailingTutorialSubControllerTapAndHoldObject::ClosestObject(*camera, Tutorial::TutorialObjects{piece}), nullptr);
    EXPECT_TRUE(log().Contains("No objects"));
}

TEST_F(SubControllersTest, TheWindowHintPointsAtTheNearestObjectOrTheScreenCentreWhenItProjectsOff)
{
    Seen({ETutorial::ReplaceWindowHammer});
    // With the tutorial completed and the hint already seen, the hand waits the longer-term pause,
    // SHOW_DELAY; the 5.1 s below outlast it.
    CompleteTutorial();
    auto* pane = Piece("Pane", {0.4f, -0.3f, 3.0f});
    hints->SetTutorial(ETutorial::ReplaceWindowHammer, pane->transform(), Tutorial::TutorialObjects{pane});
    Seconds(5.1f);
    ASSERT_TRUE(HandShown());
    ExpectHandAt(Screen(*pane));
}

// The height runs at twice the rate of the width, which draws an eight lying on its side, 700 wide
// and 350 high. When 1.5t is π/2, x is 0 and y is 175 * sin(π) = 0, the crossing in the centre.
// One round takes 2π / 1.5, about 4.2 s.
TEST_F(SubControllersTest, TheFigureEightRunsAroundTheScreenCentre)
{
    hints->SetTutorial(ETutorial::MatsPad);
    for (int i = 0; i < 40; ++i) {
        Step();
        // The phase comes from the engine's global time, not from the moment the hint began, so
        // the expectation reads the same clock.
        const float t = Engine::Time::time();
        const Engine::Vector2 at = hints->Hand()->anchoredPosition();
        EXPECT_NEAR(at.x, 350.0f * std::cos(1.5f * t), 0.01f);
        EXPECT_NEAR(at.y, 175.0f * std::sin(3.0f * t), 0.01f);
    }
}

struct ClipCase {
    ETutorial Tutorial;
    const char* Clip;
};

class HandClip : public SubControllersTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(HandClip, TheGestureRepeatsWhileShownAndStopsWhenHidden)
{
    // An empty list still counts as data: InteriorAssembly needs a list to start, but no objects
    // in it to play its gesture.
    hints->SetTutorial(GetParam().Tutorial, nullptr, Tutorial::TutorialObjects{});
    Step();
    Tutorial::DetailingTutorialHandAnimation& clip = *hints->HandAnimation();
    EXPECT_EQ(clip.Current(), GetParam().Clip);
    Seconds(7.0f);
    EXPECT_EQ(clip.Current(), GetParam().Clip) << "longer than any clip: it started over";
    hints->Exit();
    // An empty name means that no clip is playing.
    EXPECT_EQ(clip.Current(), "");
}

// Tests are named after their clip, so each clip can appear only once here.
INSTANTIATE_TEST_SUITE_P(DetailingHints, HandClip,
                         ::testing::Values(ClipCase{ETutorial::WindowsSpray, "TapSpray"},
                                           ClipCase{ETutorial::WheelsBrushRimHoles, "TapAndHoldLong"},
                                           ClipCase{ETutorial::InteriorAssembly, "TapAndHold"}),
                         [](const auto& info) { return std::string(info.param.Clip); });

} // namespace
