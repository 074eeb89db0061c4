// The game's small helpers: colours, transforms, maths, camera frustum, waits and components.
#include "core/utils/CameraUtils.h"
#include "core/utils/CanvasGroupUtils.h"
#include "core/utils/ColorUtils.h"
#include "core/utils/CompositeYield.h"
#include "core/utils/GenericObjectPoolUtils.h"
#include "core/utils/MathUtils.h"
#include "core/utils/OnActivateAction.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/StringToStream.h"
#include "core/utils/TransformCopyUtils.h"
#include "core/utils/TransformUtils.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/FrameDriver.h"

#include <cmath>
#include <vector>

namespace {

class UtilsTest : public Engine::Testing::FrameDriver {};

// Something to run routines on and to pool.
class Host : public Engine::Component {};

TEST_F(UtilsTest, SameAsIsExactEqualityOfTheFourChannels)
{
    const Engine::Color a(0.25f, 0.5f, 0.75f, 1.0f);
    EXPECT_TRUE(Utils::ColorUtils::SameAs(a, a));
    Engine::Color b = a;
    // Moves one channel to the neighbouring float, a difference that a comparison with a tolerance
    // would miss.
    b.g = std::nextafter(b.g, 1.0f); // the last bit of one channel
    EXPECT_FALSE(Utils::ColorUtils::SameAs(a, b));
}

TEST_F(UtilsTest, RestoreTransformPutsItBackUnderItsParent)
{
    Engine::GameObject* parent = Create("Parent");
    parent->transform()->SetPosition(Engine::Vector3(5.0f, 0.0f, 0.0f));
    Engine::GameObject* part = Create("Part", parent->transform());
    part->transform()->SetLocalPosition(Engine::Vector3(1.0f, 2.0f, 3.0f));
    part->transform()->SetLocalScale(Engine::Vector3(2.0f, 2.0f, 2.0f));
    part->transform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Taken while the part still hangs under its parent, since the parent is recorded along with
    // the local values.
    const Utils::TransformInfo info = Utils::TransformCopyUtils::GetTransformInfo(*part->transform());

    part->transform()->SetParent(nullptr);
    // Detached and reset, the part keeps nothing of its old placement, so what is found below can
    // come only from info.
    Utils::TransformUtils::Reset(*part->transform());
    EXPECT_EQ(part->transform()->localPosition(), Engine::Vector3::zero());

    Utils::TransformCopyUtils::RestoreTransform(*part->transform(), info);
    EXPECT_EQ(part->transform()->parent(), parent->transform());
    EXPECT_EQ(part->transform()->localPosition(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(part->transform()->localScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    // The parent's 5 plus the local 1, which shows that the local values were applied under the
    // parent again.
    EXPECT_NEAR(part->transform()->position().x, 6.0f, 1e-4f);
}

TEST_F(UtilsTest, RotateAroundAPivot)
{
    // The offset from the pivot is (1, 0, 0); a quarter turn about z makes it (0, 1, 0), and
    // adding the pivot back gives (1, 1, 0).
    const Engine::Vector3 p = Utils::MathUtils::RotateAround(Engine::Vector3(2.0f, 0.0f, 0.0f), Engine::Vector3(1.0f, 0.0f, 0.0f),
                                                            Engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);
}

TEST_F(UtilsTest, ViewMatrixIsTheInverseCameraTransformAndReversedDepthFlipsZ)
{
    const Engine::Vector3 position(1.0f, 2.0f, -5.0f);
    const Engine::Quaternion rotation = Engine::Quaternion::Euler(10.0f, 30.0f, 0.0f);
    const Engine::Matrix4x4 view = Utils::MathUtils::CreateViewMatrix(position, rotation);
    // The camera's own position must land on the origin of view space.
    const Engine::Vector4 eye = view * Engine::Vector4(position.x, position.y, position.z, 1.0f);
    EXPECT_NEAR(eye.x, 0.0f, 1e-4f);
    EXPECT_NEAR(eye.z, 0.0f, 1e-4f);
    // A point 2 units along the rotated forward axis. In view space it lies at z = 2, and the
    // reversed matrix gives -2 while x stays the same.
    const Engine::Vector3 ahead = position + rotation * Engine::Vector3(0.0f, 0.0f, 2.0f);
    const Engine::Vector4 a = view * Engine::Vector4(ahead.x, ahead.y, ahead.z, 1.0f);
    const Engine::Matrix4x4 reversed = Utils::MathUtils::CreateViewMatrix(position, rotation, true);
    const Engine::Vector4 r = reversed * Engine::Vector4(ahead.x, ahead.y, ahead.z, 1.0f);
    EXPECT_NEAR(a.z, 2.0f, 1e-4f);
    EXPECT_NEAR(r.z, -2.0f, 1e-4f);
    EXPECT_NEAR(r.x, a.x, 1e-5f);
}

TEST_F(UtilsTest, PointsInAndOutOfTheCamerasView)
{
    auto* camera = Create("Camera")->AddComponent<Engine::Camera>();
    struct Case {
        Engine::Vector3 point;
        bool inside;
    };
    // The camera is left at the origin and looks along positive z, so the points lie ahead of it,
    // behind it and far off to the side.
    for (const Case& c : {Case{{0.0f, 0.0f, 5.0f}, true}, Case{{0.0f, 0.0f, -5.0f}, false},
                          Case{{100.0f, 0.0f, 5.0f}, false}}) {
        EXPECT_EQ(Utils::CameraUtils::IsInFrustum(*camera, c.point), c.inside) << c.point.x << " " << c.point.z;
    }
}

TEST_F(UtilsTest, CenterIsTheOwnPositionWithoutRenderers)
{
    Engine::GameObject* go = Create("Empty");
    go->transform()->SetPosition(Engine::Vector3(3.0f, 4.0f, 5.0f));
    EXPECT_EQ(Utils::TransformUtils::GetCenter(*go->transform()), Engine::Vector3(3.0f, 4.0f, 5.0f));
}

TEST_F(UtilsTest, CanvasGroupFadeEndsExactlyOnTheTarget)
{
    auto* group = Create("Group")->AddComponent<Engine::CanvasGroup>();
    Host* host = Create("Runner")->AddComponent<Host>();
    host->StartRoutine(Utils::CanvasGroupUtils::Fade(*group, 0.0f, 0.5f));
    // Halfway through the fade alpha should be near 0.5; the wide bounds leave room for frame
    // steps.
    StepSeconds(0.25);
    EXPECT_GT(group->alpha(), 0.3f);
    EXPECT_LT(group->alpha(), 0.7f);
    // Now 0.65 s in, past the 0.5 s duration, so the last step has to land on the target and not
    // beyond it.
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

    // With no duration the target is set inside StartRoutine, before a frame passes.
    host->StartRoutine(Utils::CanvasGroupUtils::Fade(*group, 1.0f, 0.0f)); // at once
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(UtilsTest, CompositeWaitsWhileAnyPartWaits)
{
    bool a = true;
    bool b = false;
    // The conditions capture by reference, so a later change to a or b is seen at the next
    // KeepWaiting.
    Utils::CompositeYield both([&] { return a; }, [&] { return b; });
    EXPECT_TRUE(both.KeepWaiting());
    a = false;
    EXPECT_FALSE(both.KeepWaiting());
    // The predicate never comes true, so only the 1 s limit can end this wait. The other part of
    // nested has already finished, which leaves the timed one to hold it.
    Engine::WaitUntilOrSeconds timed([] { return false; }, 1.0f);
    Utils::CompositeYield nested(std::vector<Utils::CompositeYield::Condition>{Utils::CompositeYield::Of(both),
                                                                                Utils::CompositeYield::Of(timed)});
    EXPECT_TRUE(nested.KeepWaiting());
    StepSeconds(1.1);
    EXPECT_FALSE(nested.KeepWaiting());
}

// Awaits the same object twice and notes the frame on which each wait ended. Both arguments are
// references, so they must outlive the routine.
Engine::Routine Co_AwaitTwice(Utils::CompositeYield& wait, std::vector<long long>& doneFrames)
{
    for (int i = 0; i < 2; ++i) {
        co_await wait;
        doneFrames.push_back(Engine::Time::frameCount());
    }
}

TEST_F(UtilsTest, CompositeOverTimedWaitsWaitsForThemFromEachAwait)
{
    // Made well before it is awaited: the timed parts count from the co_await, each time.
    Engine::WaitForSeconds seconds(0.5f);
    Engine::WaitForSecondsRealtime realtime(0.25f);
    bool ready = true;
    Utils::CompositeYield timed(Utils::CompositeYield::Of(seconds), [&] { return !ready; });
    // A composite inside a composite: the start of an await has to reach the 0.5 s wait through
    // two levels.
    Utils::CompositeYield both(std::vector<Utils::CompositeYield::Condition>{Utils::CompositeYield::Of(timed),
                                                                              Utils::CompositeYield::Of(realtime)});
    // Longer than both timed parts, so if they counted from their construction they would be over
    // before the first await.
    StepSeconds(1.0);
    std::vector<long long> done;
    const long long start = Engine::Time::frameCount();
    Create("Runner")->AddComponent<Host>()->StartRoutine(Co_AwaitTwice(both, done));
    EXPECT_TRUE(done.empty()) << "the met predicate does not end it at once";
    StepSeconds(1.5);
    // The 0.5 s part outlasts the 0.25 s one and takes 30 frames at 60 a second. The second await
    // starts afresh and adds another 30.
    EXPECT_EQ(done, (std::vector<long long>{start + 30, start + 60}));
}

TEST_F(UtilsTest, OnActivateActionAddedToAnActiveObjectActsAtOnceWithNothingToCall)
{
    Engine::GameObject* go = Create("Panel");
    // The object is active, so the action fires inside AddComponent, before a callback can be
    // assigned.
    auto* action = go->AddComponent<Utils::OnActivateAction>();
    int calls = 0;
    action->Callback = [&] { ++calls; }; // too late: it already acted
    Step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(go->GetComponent<Utils::OnActivateAction>(), nullptr);
}

TEST_F(UtilsTest, OnActivateActionRunsOnceOnTheNextActivation)
{
    for (bool endOfFrame : {false, true}) {
        Engine::GameObject* go = Create("Hidden", nullptr, false);
        auto* action = go->AddComponent<Utils::OnActivateAction>();
        action->WaitForEndOfFrame = endOfFrame;
        int calls = 0;
        action->Callback = [&] { ++calls; };
        go->SetActive(true);
        // Without the wait the callback runs inside SetActive; with it, only by the end of the
        // frame stepped next.
        EXPECT_EQ(calls, endOfFrame ? 0 : 1);
        Step();
        EXPECT_EQ(calls, 1);
        // A second activation must not call again: the action has removed itself after its one
        // run.
        go->SetActive(false);
        go->SetActive(true);
        Step();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(go->GetComponent<Utils::OnActivateAction>(), nullptr);
    }
}

TEST_F(UtilsTest, PoolCallbacksActivateDeactivateAndDestroy)
{
    using Item = Host;
    // Starts inactive, so that taking it from the pool makes a visible change.
    Item* item = Create("Item", nullptr, false)->AddComponent<Item>();
    Utils::GenericObjectPoolUtils<Item>::OnTakeFromPool(item);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    Utils::GenericObjectPoolUtils<Item>::OnReturnToPool(item);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    // The reference turns false once the object is gone; the raw pointer would give no sign of it.
    Engine::Ref<Item> ref = item;
    Utils::GenericObjectPoolUtils<Item>::OnDestroyPoolObject(item);
    // Destruction is complete only after a frame, so the check has to wait for it.
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(UtilsTest, GetOrCreateComponentAddsOnlyWhenMissing)
{
    Engine::GameObject* go = Create("Holder");
    auto* first = Utils::SceneObjectUtils::GetOrCreateComponent<Engine::CanvasGroup>(*go);
    EXPECT_EQ(Utils::SceneObjectUtils::GetOrCreateComponent<Engine::CanvasGroup>(*go), first);
    Engine::GameObject* child = Create("Child", go->transform());
    // Set on the parent alone, the layer must also reach children that already exist.
    Utils::SceneObjectUtils::SetLayer(*go, 7);
    EXPECT_EQ(child->layer(), 7);
}

TEST_F(UtilsTest, StringStreamHoldsTheUtf8Bytes)
{
    auto stream = Utils::StringToStream::Generate("caf\xC3\xA9");
    // Stream buffer iterators read raw bytes and skip no whitespace, so the comparison sees the
    // content unaltered.
    std::string read((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
    EXPECT_EQ(read, "caf\xC3\xA9");
    // Three ASCII letters plus two bytes for the accented one: the size counts bytes, not
    // characters.
    EXPECT_EQ(read.size(), 5u);
}

} // namespace
