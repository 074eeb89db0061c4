/*
 * Drives a UIManager through its public calls and judges it by three traces: the show and hide
 * events recorded by UiWorld, the log lines, and the per-panel state from FindState. Build has to
 * come first in a test, as it creates the root and the manager that the other helpers use. Static
 * panels are children of the root, while managed ones come from templates and exist only once
 * something loads them. The tests about unloading step the clock past the periodic sweep, at the
 * first frame and then about every 5 s, so their durations are chosen around those moments.
 */
#include "core/ui/UIManager.h"
#include "career/rewards/RewardPayout.h"
#include "tests/core/ui/UiTestSupport.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

using namespace UiTests;
using UI::UIManager;

namespace {

class UIManagerTest : public UiWorld {
protected:
    // Static panels as children (active, as authored), then the managed list.
    UIManager& Build(std::vector<UI::ManagedPanelRegistrationData> managed, bool withStatic = true)
    {
        // The root stays inactive until the panel list is set and the container has injected the
        // manager, so activation finds both in place.
        root = Create("UI", nullptr, false);
        if (withStatic) {
            // Two panels of one type on purpose: their ids collide, so a build with static panels
            // logs one duplicate error. The error count in UnknownIdsAreLoggedAndIgnored includes
            // it.
            Create("StaticA", root->transform())->AddComponent<PanelA>();
            Create("StaticA2", root->transform())->AddComponent<PanelA>();
        }
        manager = root->AddComponent<UIManager>();
        manager->SetPanelsToRegister(std::move(managed));
        container.Inject(*manager);
        root->SetActive(true);
        return *manager;
    }

    // The id is given apart from the template, so a test can register a panel under the id of
    // another type.
    static UI::ManagedPanelRegistrationData Managed(Engine::Template source, std::string id)
    {
        return {std::move(source), std::move(id)};
    }

    // Only for registered ids, since the result of FindState is dereferenced without a check.
    bool Loaded(const std::string& id) const { return manager->FindState(id)->IsLoaded; }

    Engine::GameObject* root = nullptr;
    UIManager* manager = nullptr;
};

// The typed calls look panels up by qualified class name, so these strings must follow the
// namespace and class names in UiTestSupport.h.
const std::string IdA = "UiTests::PanelA";
const std::string IdB = "UiTests::PanelB";
const std::string IdC = "UiTests::PanelC";

TEST_F(UIManagerTest, StaticPanelsRegisterByClassNameAndStartHidden)
{
    Build({});
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Panel of type(UiTests::PanelA) is already registered!"));
    auto* a = manager->Get<PanelA>(false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "StaticA"); // the first registration stays
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // One event only: StaticA2 was turned away as a duplicate and is not announced.
    EXPECT_EQ(events, (std::vector<std::string>{"hide StaticA"}));
}

TEST_F(UIManagerTest, ShowAndHideAnnounceAndHideOnlyWhatIsShown)
{
    Build({});
    // Drops the "hide StaticA" left by Build, so the list below holds only what these calls cause.
    events.clear();
    EXPECT_EQ(manager->Show<PanelA>()->name(), "StaticA");
    manager->Show<PanelA>(); // shown again: shown and announced again
    manager->Hide<PanelA>();
    manager->Hide<PanelA>(); // already hidden: nothing
    EXPECT_EQ(events, (std::vector<std::string>{"show StaticA", "show StaticA", "hide StaticA"}));
}

TEST_F(UIManagerTest, RewardPopupWithoutPopupsManagerIsLoggedAndCompletes)
{
    Build({});
    int completed = 0;
    manager->ShowRewardPopup(Career::RewardPayout{}, [&] { ++completed; });
    // No frame is stepped, so the callback has to run inside ShowRewardPopup itself; a caller
    // waiting on it is not left hanging.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "No reward popups manager to show a reward popup"));
}

TEST_F(UIManagerTest, UnknownIdsAreLoggedAndIgnored)
{
    Build({});
    EXPECT_EQ(manager->Show("Nope"), nullptr);
    manager->Hide("Nope");
    manager->Lock("Nope");
    manager->Unlock("Nope");
    EXPECT_EQ(log().Lines(Engine::LogLevel::Error).size(), 3u); // duplicate + Show + Hide
    EXPECT_FALSE(log().Contains("LOCKING PANEL Nope")); // locks of unknown ids pass without a word
    EXPECT_FALSE(log().Contains("UNLOCKING PANEL Nope"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Couldn't find panel of id: Nope"));
}

TEST_F(UIManagerTest, ManagedPanelLoadsOnlyWhenRequiredAndHidden)
{
    Build({Managed(PanelTemplate<PanelB>("B"), IdB)}, false);
    // With false, Get only reports what is already loaded; with true it creates the panel from its
    // template but does not show it.
    EXPECT_EQ(manager->Get<PanelB>(false), nullptr);
    EXPECT_FALSE(log().Contains("Panel loaded"));
    auto* b = manager->Get<PanelB>(true);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(log().Contains("Panel loaded: B"));
    EXPECT_EQ(b->gameObject()->parent(), root);
}

TEST_F(UIManagerTest, ShowOfAnotherTypeStillShowsButAnswersNull)
{
    Build({Managed(PanelTemplate<PanelB>("B"), IdC)}, false);
    // The lookup goes by the name of PanelC and finds the template that makes a PanelB. The panel
    // is shown, and only the typed result is null.
    EXPECT_EQ(manager->Show<PanelC>(), nullptr);
    EXPECT_EQ(events.back(), "show B");
}

TEST_F(UIManagerTest, TemplateWithoutPanelIsLoggedAndLeftUnloaded)
{
    Build({Managed(PanelTemplate<NotAPanel>("X"), IdB)}, false);
    EXPECT_EQ(manager->Get(IdB, true), nullptr);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Couldn't find APanel component!"));
    EXPECT_FALSE(Loaded(IdB));
}

TEST_F(UIManagerTest, RegisteredPanelsOutliveTheirRegistrationList)
{
    Build({Managed(PanelTemplate<PanelB>("B"), IdB)}, false);
    // Loading comes after this, so the registry has to work from data of its own and not from
    // references into the replaced list.
    manager->SetPanelsToRegister({}); // the list the registry was made from is gone
    auto* b = manager->Get<PanelB>(true);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name(), "B");
}

TEST_F(UIManagerTest, DuplicateManagedIdKeepsTheFirst)
{
    // Both templates make a PanelB, so the object's name is what tells which registration was
    // kept.
    Build({Managed(PanelTemplate<PanelB>("B1"), IdB), Managed(PanelTemplate<PanelB>("B2"), IdB)}, false);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Panel with id UiTests::PanelB is already registered!"));
    EXPECT_EQ(manager->Get<PanelB>(true)->name(), "B1");
}

TEST_F(UIManagerTest, SweepUnloadsPanelsHiddenLongerThanTheLimit)
{
    Build({Managed(PanelTemplate<PanelB>("B"), IdB), Managed(PanelTemplate<PanelC>("C"), IdC)}, false);
    Step(); // first sweep at the first frame
    manager->Show<PanelB>();
    manager->Show<PanelC>();
    // Steps to an absolute time of 3.9 s, taking off what the first Step used. B is hidden at 3.9
    // and C at 4.1, so at the sweep near 5 s they have been hidden for 1.1 s and 0.9 s, one on
    // each side of the limit.
    StepSeconds(3.9 - world().time().time);
    manager->Hide<PanelB>(); // 1.1 s before the sweep at about 5 s
    StepSeconds(0.2);
    manager->Hide<PanelC>(); // 0.9 s before it
    StepSeconds(1.0);
    EXPECT_FALSE(Loaded(IdB));
    EXPECT_TRUE(Loaded(IdC));
    EXPECT_TRUE(log().Contains("Unloading panel: B"));
    // Runs on to about 10.1 s, past the next sweep, by which time C is over the limit too.
    StepSeconds(5.0);
    EXPECT_FALSE(Loaded(IdC));
}

TEST_F(UIManagerTest, NeverShownPanelGoesAtTheFirstSweepThatReachesIt)
{
    Build({Managed(PanelTemplate<PanelB>("B"), IdB)}, false);
    StepSeconds(2.0); // sweeps at the first frame and at about 5 s
    manager->Get<PanelB>(true);
    // Reaches about 4 s with no sweep since the load, so the panel is still there; the next 1.5 s
    // take in the sweep near 5 s.
    StepSeconds(2.0);
    EXPECT_TRUE(Loaded(IdB));
    StepSeconds(1.5);
    EXPECT_FALSE(Loaded(IdB)); // HideTime 0 lies far back
    EXPECT_NE(manager->Get<PanelB>(true), nullptr); // loads afresh
}

TEST_F(UIManagerTest, ShownManagedPanelEndsTheWalk)
{
    // The order of registration matters here: the sweep walks the list from the front and stops at
    // B while it is shown.
    Build({Managed(PanelTemplate<PanelB>("B"), IdB), Managed(PanelTemplate<PanelC>("C"), IdC)}, false);
    manager->Get<PanelC>(true);
    manager->Show<PanelB>();
    StepSeconds(6.0);
    EXPECT_TRUE(Loaded(IdC)); // never reached: B is shown and comes first
    manager->Hide<PanelB>();
    // From 6 s to 11 s, which takes in the sweep near 10 s. B is hidden by then, so the walk goes
    // on to C and both are unloaded.
    StepSeconds(5.0);
    EXPECT_FALSE(Loaded(IdB));
    EXPECT_FALSE(Loaded(IdC));
}

TEST_F(UIManagerTest, LocksAreCountedAndKeepPanelsLoaded)
{
    Build({Managed(PanelTemplate<PanelB>("B"), IdB)}, false);
    manager->Get<PanelB>(true);
    manager->Lock<PanelB>();
    manager->Lock<PanelB>();
    manager->Unlock<PanelB>();
    EXPECT_TRUE(log().Contains("LOCKING PANEL UiTests::PanelB, lock count: 2"));
    EXPECT_TRUE(log().Contains("UNLOCKING PANEL UiTests::PanelB, lock count: 1"));
    // Never shown, the panel would go at the sweep near 5 s; the one lock left of two keeps it.
    StepSeconds(6.0);
    EXPECT_TRUE(Loaded(IdB));
    manager->Unlock<PanelB>();
    // Were the count to drop to -1, the next Lock would bring it back only to 0.
    manager->Unlock<PanelB>(); // never below 0
    EXPECT_TRUE(log().Contains("UNLOCKING PANEL UiTests::PanelB, lock count: 0"));
    EXPECT_EQ(manager->FindState(IdB)->LockCount, 0);
    StepSeconds(5.0);
    EXPECT_FALSE(Loaded(IdB));
}

TEST_F(UIManagerTest, HideAllHidesShownPanelsWithoutTouchingHideTime)
{
    Build({Managed(PanelTemplate<PanelB>("B"), IdB)});
    manager->Show<PanelA>();
    manager->Show<PanelB>();
    events.clear();
    // Moves the clock off zero, so a HideTime written by HideAll would differ from the 0 expected
    // below.
    StepSeconds(0.5);
    manager->HideAll();
    EXPECT_EQ(events, (std::vector<std::string>{"hide StaticA", "hide B"}));
    EXPECT_EQ(manager->FindState(IdB)->HideTime, 0.0f);
}

TEST_F(UIManagerTest, UiVisibilityReachesOnlyTheCanvasesOfPanelsThatExistNow)
{
    // A canvas on a panel's own object is switched; the panel objects stay as they are.
    const auto withCanvas = [](const std::string& name) {
        // The name is captured by value because the template runs later, when the panel is loaded.
        return Engine::Template([name](Engine::Transform* parent) {
            auto* go = Engine::GameObject::Create(name, parent, false);
            go->AddComponent<Engine::Canvas>();
            go->AddComponent<PanelB>();
            return go;
        });
    };
    Build({Managed(withCanvas("B"), IdB), Managed(PanelTemplate<PanelC>("C"), IdC)});
    // Added after the manager has started, so a list of canvases gathered at start would miss it.
    auto* staticCanvas = manager->Get<PanelA>(false)->gameObject()->AddComponent<Engine::Canvas>();
    // PanelC has no canvas, so the switch has nothing to turn off there and must not deactivate
    // the object instead.
    manager->Show<PanelC>();
    manager->SetUIVisibility(false);
    EXPECT_FALSE(staticCanvas->enabled());
    EXPECT_TRUE(manager->Get<PanelC>(false)->gameObject()->activeSelf());
    auto* b = manager->Show<PanelB>(); // loaded after the switch: drawn normally
    EXPECT_TRUE(b->GetComponent<Engine::Canvas>()->enabled());
    manager->SetUIVisibility(true);
    EXPECT_TRUE(staticCanvas->enabled());
}

} // namespace
