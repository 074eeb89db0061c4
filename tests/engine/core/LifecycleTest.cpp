/*
 * Pins down when component callbacks run by comparing a flat list of "<tag>.<Callback>" strings
 * with the expected sequence. The fixture points a global at its own list, so recorders can write
 * without knowing the fixture. A test builds objects, changes them or steps frames, then takes the
 * list, which also empties it, so each comparison covers what happened since the last take. Where
 * callbacks alone cannot show the result, as with references, sibling order, queries, poses and
 * the log, tests read the engine's state directly.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/FrameStepHook.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::FrameDriver;

namespace {

// Null while no fixture is alive, and Note then drops the callback instead of writing to a list
// that is gone.
std::vector<std::string>* g_calls = nullptr;

// Records every callback as "<tag>.<Callback>".
class Recorder : public Component {
public:
    explicit Recorder(std::string tag, int order = 0) : _tag(std::move(tag)), _order(order) {}
    // Lower values run earlier: -5 comes before the default 0.
    int ExecutionOrder() const override { return _order; }
    // The note comes before the hook, so whatever the hook sets off is listed after this Awake.
    void Awake() override { Note("Awake"); if (onAwake) onAwake(); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Noted first, so an Update whose hook throws is still on the list.
    void Update() override { Note("Update"); if (onUpdate) onUpdate(); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Hooks are empty by default and tested before the call, since calling an empty std::function
    // throws.
    std::function<void()> onAwake;
    std::function<void()> onUpdate;

private:
    void Note(const char* what) { if (g_calls) g_calls->push_back(_tag + "." + what); }
    std::string _tag;
    int _order;
};

class LifecycleTest : public FrameDriver {
protected:
    LifecycleTest() { g_calls = &calls; }
    // Runs before the list and the FrameDriver base are destroyed, so callbacks fired during that
    // teardown find a null pointer.
    ~LifecycleTest() override { g_calls = nullptr; }
    // The exchange moves the entries out but leaves the same vector object in place, so g_calls
    // stays valid.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, ActivatingSubtreeWakesInExecutionThenTreeOrder)
{
    GameObject* root = Create("root", nullptr, false);
    // Active itself, but held inactive by its parent, so it wakes only once root is activated.
    GameObject* child = Create("child", root->transform());
    root->AddComponent<Recorder>("r");
    child->AddComponent<Recorder>("c");
    // Sits on the deeper object, yet -5 must bring it ahead of the root's component: execution
    // order is compared first, tree order second.
    child->AddComponent<Recorder>("early", -5);
    EXPECT_TRUE(Take().empty()) << "inactive objects do not wake";

    root->SetActive(true);
    // Awake and OnEnable run as a pair for each component; it is not all Awakes followed by all
    // OnEnables.
    EXPECT_EQ(Take(), (Calls{"early.Awake", "early.OnEnable", "r.Awake", "r.OnEnable", "c.Awake", "c.OnEnable"}));

    Step();
    // Here the grouping is by phase instead: every Start comes before the first Update, and every
    // Update before the first LateUpdate.
    EXPECT_EQ(Take(), (Calls{"early.Start", "r.Start", "c.Start", "early.Update", "r.Update", "c.Update",
                             "early.LateUpdate", "r.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, AddComponentOnActiveObjectWakesInsideTheCall)
{
    GameObject* go = Create("go");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButGetsNoEnableOrUpdate)
{
    GameObject* go = Create("go", nullptr, false);
    auto* r = go->AddComponent<Recorder>("a");
    // Must come before the activation, which would otherwise enable the component in the same
    // call.
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"a.Awake"}));
    Step();
    EXPECT_TRUE(Take().empty());
    // Enabling sends OnEnable at once and no second Awake. Start, still owed because the component
    // was never enabled, waits for the next step.
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingInAwakeSuppressesOnEnable)
{
    GameObject* go = Create("tool", nullptr, false);
    auto* r = go->AddComponent<Recorder>("t");
    // Has to be set while the object is inactive, because Awake runs inside the SetActive(true)
    // call below.
    r->onAwake = [go] { go->SetActive(false); };
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"t.Awake"}));
    // Awake is spent, so the hook cannot switch the object off again and this activation reaches
    // OnEnable.
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"t.OnEnable"})) << "Awake runs once only";
}

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateStartsNextFrame)
{
    GameObject* a = Create("a");
    GameObject* b = Create("b", nullptr, false);
    a->AddComponent<Recorder>("a")->onUpdate = [b] { b->SetActive(true); };
    b->AddComponent<Recorder>("b");
    Step();
    // b wakes in the middle of a's Update but gets no Start, Update or LateUpdate in this frame,
    // although its place in the tree comes after a.
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    a->GetComponent<Recorder>()->onUpdate = nullptr;
    Step();
    // The owed Start runs ahead of every Update of the next frame, so b.Start even precedes
    // a.Update.
    EXPECT_EQ(Take(), (Calls{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// When a component's Start and first Update come.
class FirstCalls : public Component {
public:
    void Start() override { startFrame = Time::frameCount(); }
    void Update() override
    {
        // Later updates must not overwrite the number of the first one.
        if (firstUpdateFrame < 0)
            firstUpdateFrame = Time::frameCount();
    }
    // -1 means the callback has not come yet.
    long long startFrame = -1;
    long long firstUpdateFrame = -1;
};

TEST_F(LifecycleTest, ComponentEnabledAnywhereInFrameNStartsInFrameNPlusOne)
{
    Testing::FrameStepHook hook(world());
    for (const auto& [point, name] : Testing::FrameStepHook::AllPoints()) {
        // A step raises the frame counter before it reaches its inner points. With the counter at
        // 10, an object enabled inside the step belongs to frame 11 and must start in 12; one
        // enabled between frames belongs to 10 and must start in 11.
        const long long madeIn = world().time().frameCount + (point == Testing::FrameStepHook::Point::BetweenFrames ? 0 : 1);
        GameObject* go = Create(name, nullptr, false);
        auto* first = go->AddComponent<FirstCalls>();
        hook.Arm(point, [go] { go->SetActive(true); });
        // Up to two frames are needed, one to reach the point and one to start. The third lets a
        // start that is one frame late show its number instead of -1.
        Step(3);
        EXPECT_EQ(first->startFrame, madeIn + 1) << "enabled at " << name;
        EXPECT_EQ(first->firstUpdateFrame, madeIn + 1) << "enabled at " << name;
    }
}

TEST_F(LifecycleTest, StartsOfOneFrameRunInExecutionThenTreeOrder)
{
    // Roots a, b (with child b1) and c; c's component runs early. All start inactive.
    struct Case {
        std::string name;
        std::function<void(GameObject* a, GameObject* b, GameObject* c)> enable;
        // Expected Start calls only; the other callbacks are filtered out before comparing.
        Calls starts;
    };
    const std::vector<Case> cases{
        {"later in the tree enabled first", [](auto* a, auto* b, auto*) { b->SetActive(true); a->SetActive(true); },
         {"a.Start", "b.Start", "b1.Start"}},
        {"execution order before tree order", [](auto* a, auto*, auto* c) { a->SetActive(true); c->SetActive(true); },
         {"c.Start", "a.Start"}},
        {"the tree as it stands when they start",
         [](auto* a, auto* b, auto*) {
             a->SetActive(true);
             b->SetActive(true);
             // Moved after both were activated: an order fixed at activation would give a, b, b1,
             // while sorting when the starts run gives b, b1, a.
             b->transform()->SetAsFirstSibling();
         },
         {"b.Start", "b1.Start", "a.Start"}},
    };
    for (const Case& c : cases) {
        GameObject* a = Create("a", nullptr, false);
        GameObject* b = Create("b", nullptr, false);
        GameObject* b1 = Create("b1", b->transform());
        GameObject* early = Create("c", nullptr, false);
        a->AddComponent<Recorder>("a");
        b->AddComponent<Recorder>("b");
        b1->AddComponent<Recorder>("b1");
        early->AddComponent<Recorder>("c", -1);
        c.enable(a, b, early);
        Step();
        Calls starts = Take();
        // Awake and OnEnable follow the order of the SetActive calls, so in the first case b wakes
        // before a. They would hide the order under test.
        std::erase_if(starts, [](const std::string& call) { return !call.ends_with(".Start"); });
        EXPECT_EQ(starts, c.starts) << c.name;
        // Clears the scene for the next case, whose roots would otherwise share frames with these;
        // b1 goes with b.
        for (GameObject* root : {a, b, early})
            DestroyImmediate(root);
        // Drops the OnDisable and OnDestroy calls just caused, which would otherwise open the next
        // case's list.
        Take();
    }
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefsReadEmpty)
{
    GameObject* go = Create("go");
    go->AddComponent<Recorder>("a");
    Step();
    Take();
    Ref<GameObject> ref(go);
    Ref<Recorder> rec(go->GetComponent<Recorder>());
    Destroy(go);
    EXPECT_TRUE(ref) << "still in the hierarchy until the end of the frame";
    Step();
    // Destroyed between frames, the object still gets a full Update and LateUpdate in the next
    // step and is torn down at its end.
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rec);
}

TEST_F(LifecycleTest, OnDestroyOnlyForAwokenComponents)
{
    GameObject* never = Create("never", nullptr, false);
    never->AddComponent<Recorder>("n");
    DestroyImmediate(never);
    // Neither OnDisable nor OnDestroy comes, as there was no OnEnable or Awake to match.
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime)
{
    GameObject* go = Create("go");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // Stops short of the 0.5 s delay; the next 0.1 s brings the total to 0.55 s and passes it.
    StepSeconds(0.45);
    EXPECT_TRUE(ref);
    StepSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAnotherObjectDuringUpdateIsSafe)
{
    GameObject* a = Create("a");
    GameObject* b = Create("b");
    // a comes first in the tree, so b is destroyed before its own turn in the same Update pass.
    // The hook holds a plain pointer, so the test steps only once.
    a->AddComponent<Recorder>("a")->onUpdate = [b] { DestroyImmediate(b); };
    b->AddComponent<Recorder>("b");
    Step();
    Calls calls = Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "b.Update"), 0);
    EXPECT_EQ(calls.back(), "a.LateUpdate");
}

TEST_F(LifecycleTest, DestroyNowDisablesTheSubtreeThenDestroysItThenDetachesIt)
{
    for (bool underParent : {true, false}) {
        GameObject* parent = Create("parent");
        GameObject* before = Create("before", underParent ? parent->transform() : nullptr);
        GameObject* doomed = Create("doomed", underParent ? parent->transform() : nullptr);
        GameObject* after = Create("after", underParent ? parent->transform() : nullptr);
        doomed->AddComponent<Recorder>("d");
        Create("child", doomed->transform())->AddComponent<Recorder>("c");
        Take();
        const int rootsBefore = scene().rootCount();

        DestroyImmediate(doomed);
        // The whole subtree is disabled before any of it is destroyed, parent before child in both
        // passes.
        EXPECT_EQ(Take(), (Calls{"d.OnDisable", "c.OnDisable", "d.OnDestroy", "c.OnDestroy"}));
        if (underParent) {
            // Asserted, because the next lines read two children by index.
            ASSERT_EQ(parent->childCount(), 2);
            EXPECT_EQ(parent->GetChild(0), before);
            EXPECT_EQ(parent->GetChild(1), after);
        } else {
            EXPECT_EQ(scene().rootCount(), rootsBefore - 1);
            // The remaining roots close the gap, so after now follows before directly.
            EXPECT_EQ(after->transform()->GetSiblingIndex(), before->transform()->GetSiblingIndex() + 1);
        }
        // As roots these two do not go with the parent and need destroying on their own.
        if (!underParent) {
            DestroyImmediate(before);
            DestroyImmediate(after);
        }
        DestroyImmediate(parent);
    }
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedWithObjectNameAndFrameGoesOn)
{
    GameObject* bad = Create("Bad");
    bad->AddComponent<Recorder>("bad")->onUpdate = [] { throw std::runtime_error("boom"); };
    Create("good")->AddComponent<Recorder>("good");
    Step();
    Calls calls = Take();
    // Bad comes first in the tree, so good.Update can only be listed if the pass went on after the
    // throw.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "good.Update"), calls.end());
    // Asserted, since back() needs at least one entry.
    ASSERT_EQ(log().Count(LogLevel::Error), 1);
    EXPECT_EQ(log().Entries().back().context, "Bad");
}

TEST_F(LifecycleTest, SceneStartIsOneBatch)
{
    Scene& s = world().CreateScene("Other");
    world().SetActiveScene(&s);
    GameObject* a = Create("a");
    a->AddComponent<Recorder>("a");
    GameObject* b = Create("b");
    b->AddComponent<Recorder>("b", -1);
    EXPECT_TRUE(Take().empty());
    s.Start();
    // The order of -1 puts b first although it was added last, which is possible only if the scene
    // wakes its components together.
    EXPECT_EQ(Take(), (Calls{"b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, QueriesFollowTreeOrderAndInterfaces)
{
    struct IMark {
        virtual ~IMark() = default;
    };
    struct Mark : Component, IMark {};
    GameObject* root = Create("root");
    GameObject* c1 = Create("c1", root->transform());
    GameObject* c2 = Create("c2", root->transform());
    Create("c1a", c1->transform())->AddComponent<Mark>();
    c2->AddComponent<Mark>();
    root->AddComponent<Mark>();
    // Leaves root and c1a for the plain query; passing true brings c2 back in.
    c2->SetActive(false);
    auto active = root->GetComponentsInChildren<IMark>();
    auto all = root->GetComponentsInChildren<IMark>(true);
    EXPECT_EQ(active.size(), 2u);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(dynamic_cast<Mark*>(all[0])->gameObject(), root);
    // Depth first: the grandchild under c1 is listed before c2, the root's second child.
    EXPECT_EQ(dynamic_cast<Mark*>(all[1])->gameObject()->name(), "c1a");
    EXPECT_EQ(dynamic_cast<Mark*>(all[2])->gameObject(), c2);
    EXPECT_EQ(root->transform()->Find("c1/c1a")->gameObject()->name(), "c1a");
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables)
{
    GameObject* inactive = Create("inactive", nullptr, false);
    GameObject* go = Create("go");
    go->AddComponent<Recorder>("g");
    Take();
    go->transform()->SetParent(inactive->transform());
    EXPECT_EQ(Take(), (Calls{"g.OnDisable"}));
    EXPECT_FALSE(go->activeInHierarchy());
    // Only the effective state changes; the object's own flag stays set.
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(LifecycleTest, WorldPoseSurvivesReparenting)
{
    GameObject* parent = Create("parent");
    parent->transform()->SetPosition(Vector3(1, 2, 3));
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* child = Create("child");
    child->transform()->SetPosition(Vector3(5, 0, 0));
    // The child must stay at (5, 0, 0) in the world. Had its local position been kept instead, the
    // parent's 90 degree turn would make it (0, 0, -5) and its offset would put it at (1, 2, -2).
    child->transform()->SetParent(parent->transform());
    Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    // Left-handed, Y up: +90 degrees about Y turns forward (+Z) into +X.
    Vector3 f = parent->transform()->forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
}

} // namespace
