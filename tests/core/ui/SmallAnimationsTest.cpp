// Fit-to-parent scaling, the A-B swing, the press bounce and the counting label routine.
#include "core/ui/layout/ScaleToFitInParent.h"
#include "core/ui/layout/TextAnimate.h"
#include "core/ui/layout/UIElementAnchorPosAB.h"
#include "core/ui/layout/UIElementPunchScale.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FrameDriver.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Axis = UI::ScaleToFitInParent::EAxis;
using FitSettings = UI::ScaleToFitInParent::Settings;

struct FitCase {
    const char* name;
    FitSettings settings;
    Engine::Vector2 parent;
    Engine::Vector2 element;
    float expected;
};

// The limits count only when their flag is on: the vertical case below reaches 2.0 although max is
// left at 1.0.
FitSettings Fit(Axis axis, bool maxOn = false, float max = 1.0f, bool minOn = false, float min = 0.5f)
{
    FitSettings s;
    s.Axis = axis;
    s.EnableMaxScale = maxOn;
    s.MaxScale = max;
    s.EnableMinScale = minOn;
    s.MinScale = min;
    return s;
}

class FitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTable, Scale)
{
    const FitCase& c = GetParam();
    EXPECT_FLOAT_EQ(UI::ScaleToFitInParent::FitScale(c.settings, c.parent, c.element), c.expected) << c.name;
}

// The scale is parent size over element size. Both takes the smaller ratio: 100/200 = 0.5 against
// 100/100 = 1 gives 0.5. A single axis ignores the other, so horizontal gives 300/50 = 6. The
// maximum is applied before the minimum: in the last row 100/50 = 2 is cut to 0.2 and then raised
// to 0.4.
INSTANTIATE_TEST_SUITE_P(
    ScaleToFitInParent, FitTable,
    ::testing::Values(FitCase{"both, wide element", Fit(Axis::Both), {100, 100}, {200, 100}, 0.5f},
                      FitCase{"both, raised by the minimum", Fit(Axis::Both, false, 1.0f, true, 0.6f), {100, 100}, {200, 100}, 0.6f},
                      FitCase{"both, tall element", Fit(Axis::Both), {100, 100}, {50, 200}, 0.5f},
                      FitCase{"vertical", Fit(Axis::Vertical), {300, 100}, {50, 50}, 2.0f},
                      FitCase{"horizontal", Fit(Axis::Horizontal), {300, 100}, {50, 50}, 6.0f},
                      FitCase{"capped by the maximum", Fit(Axis::Horizontal, true, 1.5f), {300, 100}, {50, 50}, 1.5f},
                      FitCase{"bounds in conflict: minimum wins", Fit(Axis::Horizontal, true, 0.2f, true, 0.4f), {100, 100}, {50, 50}, 0.4f}));

class SmallAnimationsTest : public Engine::Testing::FrameDriver {
protected:
    // Pass false for active when a component must get its settings before it is first enabled.
    Engine::RectTransform* RectObject(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                      bool active = true)
    {
        auto* go = Create(name, parent, active);
        auto* rect = go->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
};

// Empty component that only serves to run a routine on.
class Host : public Engine::Component {};

TEST_F(SmallAnimationsTest, FitScalesThePositionAndGivesTheSameResultWhenEnabledAgain)
{
    Engine::RectTransform* parent = RectObject("Parent", nullptr, {100, 100});
    Engine::RectTransform* element = RectObject("Element", parent, {200, 100}, false);
    element->SetAnchoredPosition({40, 20});
    FitSettings settings = Fit(Axis::Both);
    settings.AdjustAnchoredPosition = true;
    element->gameObject()->AddComponent<UI::ScaleToFitInParent>()->SetSettings(settings);
    // The position (40, 20) times 0.5 gives (20, 10). The second pass would give (10, 5) if
    // enabling scaled the already scaled position instead of the original one.
    for (int pass = 0; pass < 2; ++pass) {
        element->gameObject()->SetActive(true);
        EXPECT_FLOAT_EQ(element->localScale().x, 0.5f) << pass;
        EXPECT_FLOAT_EQ(element->anchoredPosition().x, 20.0f) << pass;
        EXPECT_FLOAT_EQ(element->anchoredPosition().y, 10.0f) << pass;
        element->gameObject()->SetActive(false);
    }
}

TEST_F(SmallAnimationsTest, SwingFollowsTheSineOfFourTimesGameTime)
{
    Engine::RectTransform* element = RectObject("Swing", nullptr, {10, 10});
    element->gameObject()->AddComponent<UI::UIElementAnchorPosAB>()->SetPositions({0, 0}, {100, 50});
    for (int i = 0; i < 3; ++i) {
        StepSeconds(0.25);
        // Maps the sine from -1..1 to 0..1 between the two positions. It is computed from the
        // clock after each step because the swing follows game time and not the time since it was
        // enabled.
        const float t = (std::sin(Engine::Time::time() * 4.0f) + 1.0f) * 0.5f;
        EXPECT_NEAR(element->anchoredPosition().x, 100.0f * t, 1e-3f);
        EXPECT_NEAR(element->anchoredPosition().y, 50.0f * t, 1e-3f);
    }
}

TEST_F(SmallAnimationsTest, PunchShrinksAtOnceAndSpringsBackInTwoTenths)
{
    Engine::RectTransform* element = RectObject("Button", nullptr, {10, 10});
    // A scale other than 1 shows that the punch is relative to the element's own scale: 2 x 0.9 =
    // 1.8.
    element->SetLocalScale({2, 2, 2});
    auto* punch = element->gameObject()->AddComponent<UI::UIElementPunchScale>();
    punch->Play();
    EXPECT_FLOAT_EQ(element->localScale().x, 1.8f);
    StepSeconds(0.1);
    EXPECT_GT(element->localScale().x, 1.8f);
    EXPECT_LT(element->localScale().x, 2.0f);
    // Now 0.25 s after Play, past the 0.2 s bounce, so the scale must be back at exactly 2.
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(element->localScale().x, 2.0f);
    punch->Play();
    element->gameObject()->SetActive(false); // the bounce stops with the element
    element->gameObject()->SetActive(true);  // and it comes back at its own scale
    // No time has passed since the second Play shrank it to 1.8, so the own scale must be restored
    // by the switching off and on, not by the bounce.
    EXPECT_FLOAT_EQ(element->localScale().x, 2.0f);
}

TEST_F(SmallAnimationsTest, CountingReportsEachStepATenthApart)
{
    struct Case {
        int start;
        int end;
        // Expected callbacks as value and direction. The start value is not reported, so 5 to 8
        // begins with 6, except when start and end are equal: then it comes once with direction 0.
        std::vector<std::pair<int, int>> calls;
    };
    const Case cases[] = {
        {5, 8, {{6, 1}, {7, 1}, {8, 1}}},
        {3, 1, {{2, -1}, {1, -1}}},
        {3, 3, {{3, 0}}},
    };
    Host* host = Create("Runner")->AddComponent<Host>();
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> calls;
        // The callback writes to calls by reference, so the routine must finish before this loop
        // pass ends.
        host->StartRoutine(UI::TextAnimate::Co_AnimateValue(c.start, c.end, [&](int v, int d) { calls.emplace_back(v, d); }));
        EXPECT_EQ(calls.size(), 1u) << c.start << "->" << c.end; // the first value comes at once
        StepSeconds(0.05);
        EXPECT_EQ(calls.size(), 1u);
        // One tenth for each expected call and one to spare, so a surplus call would also be
        // caught.
        StepSeconds(0.1 * static_cast<double>(c.calls.size()) + 0.1);
        EXPECT_EQ(calls, c.calls) << c.start << "->" << c.end;
    }
}

} // namespace
