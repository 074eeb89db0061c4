/*
 * Exercises pointer input on UI elements: which ones a point hits and in what order, and what a
 * press, drag or release then does to buttons, toggles and sliders. Tests feed positions to the
 * event system, by Tap or by single pointer phases, and record the handlers that run in a list or
 * counter. Much of this concerns handlers that change the scene while an event is being raised, by
 * removing listeners or destroying the very element that was hit. The last part checks that
 * raycasts and drawing agree on the order of nested canvases.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::UiFixture;

namespace {

class EventSystemTest : public UiFixture {
protected:
    // Names of the elements under a point, front to back in the order RaycastAll gives them.
    std::vector<std::string> Hits(Vector2 at)
    {
        std::vector<std::string> names;
        for (const RaycastResult& r : events().RaycastAll(at))
            names.push_back(r.gameObject->name());
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(EventSystemTest, RaycastsFrontFirstThroughMasksGroupsAndSortingOrder)
{
    GameObject* back = ImageAt("Back", Rect(0, 0, 500, 500));
    ImageAt("Front", Rect(100, 100, 100, 100));
    // A masked panel whose child reaches outside it.
    GameObject* masked = ImageAt("Masked", Rect(600, 0, 100, 100));
    masked->AddComponent<RectMask>();
    ImageAt("Overflow", Rect(600, 0, 300, 100), masked);
    // A group that lets raycasts through, and one that only fades.
    GameObject* passThrough = ImageAt("PassThrough", Rect(0, 600, 100, 100));
    passThrough->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    GameObject* faded = ImageAt("Faded", Rect(200, 600, 100, 100));
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    // A second canvas, earlier in the tree order but sorted above the first.
    GameObject* overlayObject = Ui("Overlay");
    // First among its siblings, the overlay would lie behind by tree order; the sorting order set
    // next is what brings it to the front.
    overlayObject->transform()->SetSiblingIndex(0);
    overlayObject->AddComponent<Canvas>()->SetSortingOrder(5);
    ImageAt("Popup", Rect(400, 400, 200, 200), overlayObject);
    back->GetComponent<UiImage>()->SetRaycastTarget(true);

    struct Case {
        Vector2 at;
        Names expected;
    };
    // At (800, 50) the point is inside Overflow's own rectangle, 600 to 900, but past the mask's
    // edge at 700, so nothing is hit. Faded has an alpha of zero and is still hit: only blocking
    // raycasts matters, not visibility.
    const Case cases[] = {
        {{150, 150}, {"Front", "Back"}},
        {{50, 50}, {"Back"}},
        {{650, 50}, {"Overflow", "Masked"}},
        {{800, 50}, {}},
        {{50, 650}, {}},
        {{250, 650}, {"Faded"}},
        {{450, 450}, {"Popup", "Back"}},
        {{1000, 1000}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hits(c.at), c.expected) << c.at.x << "," << c.at.y;

    overlayObject->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(Hits({450, 450}), (Names{"Back", "Popup"}));
    back->GetComponent<UiImage>()->SetRaycastTarget(false);
    EXPECT_EQ(Hits({50, 50}), Names{});
    // Back no longer takes raycasts, but Front still covers this point.
    EXPECT_TRUE(events().IsPointOverUI({150, 150}));
}

TEST_F(EventSystemTest, ListenersRemovedOrReplacedDuringAClick)
{
    GameObject* go = ImageAt("Button", Rect(100, 100, 200, 100));
    auto* button = go->AddComponent<Button>();
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference, and filled in before
    // the first click.
    Subscription second;
    button->onClick().Add([&] {
        calls.push_back("first");
        second.Unsubscribe(); // removes a later listener of this very click
    });
    second = button->onClick().Add([&] { calls.push_back("second"); });
    // Clear drops the listener still waiting in this click, and the one added afterwards has to
    // wait for the next click. So the first tap gives "first" and "replacer", and the second only
    // "replacement".
    button->onClick().Add([&] {
        calls.push_back("replacer");
        button->onClick().Clear();
        button->onClick().Add([&] { calls.push_back("replacement"); });
    });
    button->onClick().Add([&] { calls.push_back("cleared"); });

    Tap(0, {150, 150});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "replacer"}));
    calls.clear();
    Tap(0, {150, 150});
    EXPECT_EQ(calls, std::vector<std::string>{"replacement"});
}

TEST_F(EventSystemTest, ClicksNeedDownAndUpOnTheSameElementPerFinger)
{
    int a = 0;
    int b = 0;
    ImageAt("A", Rect(0, 0, 100, 100))->AddComponent<Button>()->onClick().Add([&] { ++a; });
    ImageAt("B", Rect(200, 0, 100, 100))->AddComponent<Button>()->onClick().Add([&] { ++b; });

    // Two fingers at once: each up goes with its own down.
    events().ProcessPointer(1, {50, 50}, PointerPhase::Began);
    events().ProcessPointer(2, {250, 50}, PointerPhase::Began);
    EXPECT_TRUE(events().IsPointerOverGameObject(2));
    events().ProcessPointer(2, {250, 50}, PointerPhase::Ended);
    // The finger has moved two units but is still on A, so it counts as a click.
    events().ProcessPointer(1, {52, 50}, PointerPhase::Ended);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    // Released over another element: no click anywhere.
    events().ProcessPointer(1, {50, 50}, PointerPhase::Began);
    // The press began on A and ends on B, so neither button has both halves of a click.
    events().ProcessPointer(1, {250, 50}, PointerPhase::Ended);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(EventSystemTest, NotInteractableOrDestroyedElementsGetNoClick)
{
    int clicks = 0;
    GameObject* go = ImageAt("Button", Rect(0, 0, 100, 100));
    auto* button = go->AddComponent<Button>();
    button->onClick().Add([&] { ++clicks; });
    button->SetInteractable(false);
    Tap(0, {50, 50});
    // The button's own flag is restored before the group's is turned off, so each one is shown to
    // block the click by itself.
    button->SetInteractable(true);
    go->AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap(0, {50, 50});
    EXPECT_EQ(clicks, 0);
    // Everything is interactable again, so from here only the destruction can explain a missing
    // click.
    go->GetComponent<CanvasGroup>()->SetInteractable(true);

    events().ProcessPointer(0, {50, 50}, PointerPhase::Began);
    DestroyImmediate(go);
    events().ProcessPointer(0, {50, 50}, PointerPhase::Ended);
    EXPECT_EQ(clicks, 0);
    // The event system must not go on holding the destroyed element as the pressed one.
    EXPECT_EQ(events().pressedObject(0), nullptr);
}

// Another handler of the same pointer event on the element, after the button in its list.
class PointerWitness : public Component, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Owned by the test and not checked for null by the handlers, so it must be set before the
    // first pointer event.
    std::vector<std::string>* calls = nullptr;
    bool destroyOnUp = false;
    void OnPointerUp(PointerEventData&) override
    {
        // Recorded first, because DestroyImmediate takes this component along with its object and
        // no member may be touched after it.
        calls->push_back("up");
        if (destroyOnUp)
            DestroyImmediate(gameObject());
    }
    void OnPointerClick(PointerEventData&) override { calls->push_back("witness click"); }
};

// The commonest UI pattern: a close button whose click destroys the panel it sits on. Nothing
// of that raise runs after it, neither the button's later listeners nor the element's other
// click handlers.
TEST_F(EventSystemTest, ClickHandlerMayDestroyThePanelItSitsOn)
{
    GameObject* panel = ImageAt("Panel", Rect(0, 0, 500, 500));
    GameObject* close = ImageAt("Close", Rect(0, 0, 100, 100), panel);
    auto* button = close->AddComponent<Button>();
    Names calls;
    // Added after the button, so the button's click handler comes first and the witness would be
    // next in line. Its "up" still appears, as the release is raised before the click.
    close->AddComponent<PointerWitness>()->calls = &calls;
    button->onClick().Add([&] {
        calls.push_back("close");
        DestroyImmediate(panel);
    });
    button->onClick().Add([&] { calls.push_back("after close"); });
    Tap(0, {50, 50});
    EXPECT_EQ(calls, (Names{"up", "close"}));
    EXPECT_EQ(events().pressedObject(0), nullptr);
    // The same spot is empty now, so a second tap must add nothing.
    Tap(0, {50, 50});
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventSystemTest, UpHandlerMayDestroyItsElement)
{
    GameObject* go = ImageAt("Dismiss", Rect(0, 0, 100, 100));
    Names calls;
    // The witness destroys the element during the release, before the click is raised, so the
    // button on the same object never gets its click.
    auto* witness = go->AddComponent<PointerWitness>();
    witness->calls = &calls;
    witness->destroyOnUp = true;
    go->AddComponent<Button>()->onClick().Add([&] { calls.push_back("click"); });
    Tap(0, {50, 50});
    EXPECT_EQ(calls, Names{"up"});
}

TEST_F(EventSystemTest, ToggleFlipsAndSliderFollowsTheDrag)
{
    GameObject* toggleObject = ImageAt("Toggle", Rect(0, 0, 100, 100));
    auto* toggle = toggleObject->AddComponent<Toggle>();
    std::vector<bool> values;
    // The toggle starts switched off, so the first tap reports true.
    toggle->onValueChanged().Add([&](bool on) { values.push_back(on); });
    Tap(0, {50, 50});
    Tap(0, {50, 50});
    EXPECT_EQ(values, (std::vector<bool>{true, false}));

    GameObject* sliderObject = ImageAt("Slider", Rect(200, 0, 400, 40));
    auto* slider = sliderObject->AddComponent<Slider>();
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    events().ProcessPointer(0, {300, 20}, PointerPhase::Began); // a quarter along
    EXPECT_EQ(slider->value(), 3.0f);                           // 2.5 rounds to whole numbers
    events().ProcessPointer(0, {600, 20}, PointerPhase::Moved);
    // The track runs from 200 to 600. The pointer leaves it on the right, yet the drag stays with
    // the slider and the value stops at the maximum of 10.
    events().ProcessPointer(0, {900, 20}, PointerPhase::Moved);
    events().ProcessPointer(0, {900, 20}, PointerPhase::Ended);
    EXPECT_EQ(slider->value(), 10.0f);
    // Values set from code are held to the range as well: -4 becomes 0.
    slider->SetValue(-4);
    EXPECT_EQ(slider->value(), 0.0f);
}

} // namespace

namespace {

class NestedCanvasTest : public UiFixture {};

TEST_F(NestedCanvasTest, AnOverridingNestedCanvasSortsOnItsOwn)
{
    GameObject* panel = ImageAt("Panel", Rect(0, 0, 400, 400));
    GameObject* popupCanvas = Ui("Popup Canvas", panel);
    // Fills the panel, so that the popup's rectangle is measured from the same corner as the
    // panel's.
    Rt(popupCanvas)->Stretch();
    auto* nested = popupCanvas->AddComponent<Canvas>();
    ImageAt("Popup", Rect(100, 100, 100, 100), popupCanvas);
    GameObject* topObject = Ui("Top");
    topObject->AddComponent<Canvas>()->SetSortingOrder(5);
    ImageAt("Cover", Rect(0, 0, 400, 400), topObject);

    auto names = [&](Vector2 at) {
        std::vector<std::string> out;
        for (const RaycastResult& r : events().RaycastAll(at))
            out.push_back(r.gameObject->name());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names({150, 150}), (Names{"Cover", "Popup", "Panel"})) << "nested: part of the outer canvas";
    nested->SetOverrideSorting(true);
    // 10 beats the 5 of Top, so the popup passes Cover, while the panel it is nested in stays
    // behind.
    nested->SetSortingOrder(10);
    EXPECT_EQ(names({150, 150}), (Names{"Popup", "Cover", "Panel"}));
    const std::vector<UiBatch> batches = CanvasBatcher::Build(world());
    // None of the three has a texture, so they share one batch and their order shows only in the
    // vertices. The last vertex of a quad is its high x, low y corner: (200, 100) for the popup,
    // where Cover's would be (400, 0).
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].quadCount(), 3);
    EXPECT_EQ(batches[0].Vertices.back().Position, Vector2(200, 100)) << "the popup draws last";
    // Sorting on its own does not give the nested canvas a scale of its own.
    EXPECT_NEAR(nested->scaleFactor(), canvas->scaleFactor(), 1e-6f);
}

} // namespace
