/*
 * Checks scrolling by code and by pointer, and tweens that run on UI components. The scroll tests
 * send pointer events straight to the event system and read the content's top edge at once, so
 * they need no frame steps. The tween tests do the opposite: nothing moves until Step advances the
 * world, and progress is counted in steps of a sixtieth of a second.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using Engine::Testing::UiFixture;

namespace {

class ScrollTest : public UiFixture {
protected:
    ScrollTest()
    {
        // The view spans y 100 to 500, and content of height 1000 leaves 600 to scroll.
        view = ImageAt("View", Rect(100, 100, 400, 400));
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        GameObject* contentObject = Ui("Content", view);
        content = Rt(contentObject);
        // Anchored along the view's top edge with the pivot at its own top, so position zero lines
        // the two tops up and a larger y scrolls down the list.
        content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
        content->SetPivot(Vector2(0.5f, 1));
        content->SetSizeDelta(Vector2(0, 1000));
        content->SetAnchoredPosition(Vector2::zero());
        scroll->SetContent(content);
    }
    float ContentTop() const { return content->worldRect().yMax(); }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionsAreClamped)
{
    struct Case {
        float set, expectedNormalized, expectedTop;
    };
    // Top of the view is y = 500; content is 600 taller than the view.
    for (Case c : {Case{1, 1, 500}, Case{0, 0, 1100}, Case{0.5f, 0.5f, 800}, Case{2, 1, 500}, Case{-1, 0, 1100}}) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expectedNormalized, 1e-4f) << c.set;
        EXPECT_NEAR(ContentTop(), c.expectedTop, 1e-3f) << c.set;
    }
    scroll->SetVerticalNormalizedPosition(1);
    scroll->ScrollBy(Vector2(0, 5000));
    EXPECT_NEAR(ContentTop(), 1100, 1e-3f);
    scroll->ScrollBy(Vector2(0, -5000));
    EXPECT_NEAR(ContentTop(), 500, 1e-3f);
}

TEST_F(ScrollTest, DragMovesTheContentWithinItsLimits)
{
    scroll->SetVerticalNormalizedPosition(1);
    events().ProcessPointer(0, {300, 200}, PointerPhase::Began);
    // This move passes the drag threshold, so the drag counts from y = 260. The next one, to 500,
    // lifts the content by 240, from 500 to 740; its 10 units sideways are ignored because
    // horizontal scrolling is off.
    events().ProcessPointer(0, {300, 260}, PointerPhase::Moved);
    events().ProcessPointer(0, {310, 500}, PointerPhase::Moved);
    EXPECT_TRUE(scroll->isDragging());
    // The drag counts from where it began (past the threshold), not from the press.
    EXPECT_NEAR(ContentTop(), 740, 1e-3f) << "moved by the drag, vertically only";
    events().ProcessPointer(0, {310, 1900}, PointerPhase::Moved);
    events().ProcessPointer(0, {310, 1900}, PointerPhase::Ended);
    EXPECT_FALSE(scroll->isDragging());
    // The pointer went far past the end, yet after the release the content rests exactly at its
    // limit.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);

    scroll->SetEnabled(false); // no user scrolling; code still moves it
    events().ProcessPointer(0, {300, 200}, PointerPhase::Began);
    events().ProcessPointer(0, {300, 400}, PointerPhase::Moved);
    events().ProcessPointer(0, {300, 400}, PointerPhase::Ended);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(ContentTop(), 500, 1e-3f);
}

class UiTweenTest : public UiFixture {};

TEST_F(UiTweenTest, AlphaFadesOnTheFixedStepAndDiesWithItsTarget)
{
    auto* group = ImageAt("Panel", Rect(0, 0, 10, 10))->AddComponent<CanvasGroup>();
    UiTweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    // Creating the tween changes nothing yet; the first step does.
    EXPECT_EQ(group->alpha(), 1.0f);
    Step(30);
    EXPECT_NEAR(group->alpha(), 1.0f - 30.0f / 60.0f, 1e-4f);
    // Kill returns how many tweens it ended. The ten steps that follow show that alpha stays where
    // it was stopped.
    EXPECT_EQ(Tweens::Kill(group), 1);
    Step(10);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);

    RectTransform* rt = Rt(group->gameObject());
    UiTweens::AnchorPos(rt, Vector2(100, 0), 0.5f);
    // Five of the tween's thirty steps, so it is still running when its target is destroyed.
    Step(5);
    DestroyImmediate(group->gameObject());
    Step(60); // no crash, no complaint
    // The object behind rt is gone by now, so the pointer may be passed on as here but not
    // dereferenced.
    EXPECT_FALSE(Tweens::IsTweening(rt));
}

} // namespace
