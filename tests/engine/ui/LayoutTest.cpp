/*
 * Checks where UI rectangles land on the screen and how canvas scaling and layout groups size and
 * place them. The tests build objects under the fixture's canvas, set anchors, pivots or layout
 * components, and compare the world rectangles with numbers worked out for a 1080 by 1920 screen
 * whose y axis points up. Plain RectTransform changes are read back straight away, while the tests
 * that add a scaler, a layout group or a grid call Canvas::ForceUpdateCanvases before reading.
 */
#include "engine/io/Device.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using Engine::Testing::UiFixture;

namespace {

// A mismatch does not stop the test, so `what` tells which case failed when a table is being
// walked.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, AnchorsAndPivotGiveTheScreenRect)
{
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    // The pivot point sits at the anchor plus the position, and the rectangle is laid around it.
    // For the top-left corner the anchor is (0, 1920), the pivot lands at (10, 1900), and a height
    // of 100 below it puts the bottom at 1800. Where the anchors are apart, the size is added to
    // the span between them: 1080 - 20 = 1060 wide for the stretched case.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, -10}, {100, 50}, {510, 925, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1060, 1880}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 100}, {10, 1800, 200, 100}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {1025, 5, 50, 50}},
        {"left half, fixed height", {0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {0, 100}, {0, 910, 540, 100}},
        {"pivot off-centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 100}, {440, 960, 100, 100}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Rt(Ui(c.name, canvasObject));
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.size);
        ExpectRect(rt->worldRect(), c.expected, c.name);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsRect)
{
    RectTransform* panel = Rt(Ui("Panel", canvasObject));
    panel->SetSizeDelta(Vector2(400, 200));
    RectTransform* child = Rt(Ui("Child", panel->gameObject()));
    child->Stretch();
    // The panel is centred on (540, 960), so its corner is at 540 - 200 = 340 and 960 - 100 = 860.
    ExpectRect(child->worldRect(), Rect(340, 860, 400, 200), "stretched child");
    panel->SetSizeDelta(Vector2(600, 300));
    // Read without an update call: the child has to follow its parent's new size at once, to 540 -
    // 300 = 240 and 960 - 150 = 810.
    ExpectRect(child->worldRect(), Rect(240, 810, 600, 300), "after the parent grew");
}

TEST_F(LayoutTest, MovingThroughTransformUpdatesTheAnchoredPosition)
{
    RectTransform* rt = Rt(Ui("Moved", canvasObject));
    rt->SetPosition(Vector3(600, 1000, 0));
    // The anchor is the canvas centre (540, 960), so a position of (600, 1000) is 60 and 40 away
    // from it.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(60, 40));
    Vector2 local;
    // Local points are measured from the pivot, which is at (600, 1000) now.
    ASSERT_TRUE(rt->ScreenPointToLocalPoint(Vector2(610, 990), local));
    EXPECT_EQ(local, Vector2(10, -10));
}

TEST_F(LayoutTest, ScalerMatchesWidthHeightOrBetween)
{
    struct Case {
        float width, height, match, expected;
    };
    // Used on its own, without a game object, since ScaleFactorFor takes the screen size as
    // arguments.
    CanvasScaler scaler;
    // A match of 0 takes the width ratio to 1080 and 1 takes the height ratio to 1920. In between,
    // the ratios blend by powers and not linearly: 2160x960 has ratios 2 and 0.5, and halfway
    // gives 1, where a plain average would give 1.25.
    for (Case c : {Case{1080, 1920, 0, 1}, Case{540, 960, 0, 0.5f}, Case{2160, 1920, 0, 2}, Case{2160, 1920, 1, 1},
                   Case{2160, 960, 0.5f, 1}, Case{1440, 2560, 1, 4.0f / 3.0f}}) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.width, c.height), c.expected, 1e-4f) << c.width << "x" << c.height;
    }
}

TEST_F(LayoutTest, ScaledCanvasKeepsTheReferenceLayoutInScreenPixels)
{
    Device::SetScreenSize(540, 960);
    canvasObject->AddComponent<CanvasScaler>();
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
    RectTransform* rt = Rt(Ui("Corner", canvasObject));
    rt->SetAnchors(Vector2(0, 1), Vector2(0, 1));
    rt->SetPivot(Vector2(0, 1));
    rt->SetAnchoredPosition(Vector2(10, -20));
    rt->SetSizeDelta(Vector2(200, 100));
    // Offsets and sizes are halved on screen: the top is at 960 - 10 = 950, and a height of 50
    // puts the bottom at 900.
    ExpectRect(rt->worldRect(), Rect(5, 900, 100, 50), "half-size screen");
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenAndFitterSizesIt)
{
    GameObject* list = Ui("List", canvasObject);
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the first pair widens the list to 120 + 20 = 140, and
    // the second adds to its height.
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(4);
    // Without a fitter the group would only place its children; this makes the list take the size
    // the group prefers.
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (float h : {30.0f, 50.0f}) {
        GameObject* item = Ui("Item", list);
        auto* element = item->AddComponent<LayoutElement>();
        element->SetPreferredWidth(120);
        element->SetPreferredHeight(h);
    }
    Canvas::ForceUpdateCanvases();
    const Rect listRect = Rt(list)->worldRect();
    EXPECT_NEAR(listRect.width, 140, 1e-3f);
    EXPECT_NEAR(listRect.height, 5 + 30 + 4 + 50 + 5, 1e-3f);
    const Rect first = Rt(list->GetChild(0))->worldRect();
    const Rect second = Rt(list->GetChild(1))->worldRect();
    EXPECT_NEAR(first.x, listRect.x + 10, 1e-3f);
    // With y pointing up, the first child hangs from the top edge and the next one goes below it.
    EXPECT_NEAR(first.yMax(), listRect.yMax() - 5, 1e-3f);
    EXPECT_NEAR(second.yMax(), first.yMin() - 4, 1e-3f);
    EXPECT_NEAR(second.height, 50, 1e-3f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft)
{
    GameObject* gridObject = Ui("Grid", canvasObject);
    // Three cells with two gaps take 320 of the 330 units, and a fourth would need 430, so there
    // are three columns.
    Rt(gridObject)->SetSizeDelta(Vector2(330, 400));
    auto* grid = gridObject->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(Vector2(100, 50));
    grid->SetSpacing(Vector2(10, 10));
    for (int i = 0; i < 5; ++i)
        Ui("Cell", gridObject);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(grid->ColumnCount(), 3);
    const Rect area = Rt(gridObject)->worldRect();
    const Rect fifth = Rt(gridObject->GetChild(4))->worldRect();
    // The fifth cell is in row 1, column 1 counting from 0: one cell and one gap to the right, and
    // its bottom is 50 + 10 + 50 below the top of the grid.
    ExpectRect(fifth, Rect(area.x + 110, area.yMax() - 110, 100, 50), "second cell of the second row");
    EXPECT_NEAR(grid->preferredHeight(), 110, 1e-3f);
}

} // namespace
