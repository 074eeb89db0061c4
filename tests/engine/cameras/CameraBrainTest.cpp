/*
 * Tests which virtual camera drives the real one, and how the pose travels when that choice
 * changes. The fixture puts a Camera and a CameraBrain on one object; a test adds virtual cameras,
 * changes their priority, targets or path, and calls Step() so that the brain applies a pose to
 * the camera. The expected values assume 60 steps per second, so the default half-second blend
 * takes 30 steps.
 */
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraPath.h"
#include "engine/render/Camera.h"
#include "tests/support/FrameDriver.h"

#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::FrameDriver;

namespace {

class CameraBrainTest : public FrameDriver {
protected:
    CameraBrainTest()
    {
        GameObject* main = Create("Main Camera");
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
    }
    VirtualCamera* Virtual(const std::string& name, int priority, Vector3 position)
    {
        GameObject* go = Create(name);
        go->transform()->SetPosition(position);
        auto* v = go->AddComponent<VirtualCamera>();
        // Setting a priority also makes the camera the most recent among equals, so creation order
        // matters when priorities tie.
        v->SetPriority(priority);
        return v;
    }
    // Asks for the choice directly, so a change shows without a Step(). The cast is needed because
    // world() is called from a const method.
    std::string Live() const
    {
        VirtualCamera* live = CameraBrain::ChooseLive(const_cast<CameraBrainTest*>(this)->world());
        return live != nullptr ? live->name() : "none";
    }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, ChoiceTable)
{
    VirtualCamera* a = Virtual("A", 10, Vector3::zero());
    VirtualCamera* b = Virtual("B", 10, Vector3::zero());
    VirtualCamera* c = Virtual("C", -1, Vector3::zero());
    struct Step {
        std::function<void()> change;
        const char* expected;
        const char* why;
    };
    // Each entry starts from the state its predecessors left, so the order matters. C, for
    // example, keeps its 1000 while disabled, and the last entry lowers it to 0 as it enables it;
    // by then A is at -1 and B's object is inactive, which leaves C alone.
    const Step steps[] = {
        {[] {}, "B", "equal priorities: the one raised last"},
        {[&] { a->SetPriority(10); }, "A", "re-assigning a priority makes it the most recent"},
        {[&] { c->SetPriority(5); }, "A", "lower priority loses"},
        {[&] { c->SetPriority(1000); }, "C", "highest priority wins"},
        {[&] { c->SetEnabled(false); }, "A", "a disabled camera is ignored"},
        {[&] { b->SetEnabled(false); b->SetEnabled(true); }, "B", "enabling makes it the most recent"},
        {[&] { b->gameObject()->SetActive(false); }, "A", "an inactive object's camera is ignored"},
        {[&] { a->SetPriority(-1); }, "none", "negative priorities never go live"},
        {[&] { c->SetEnabled(true); c->SetPriority(0); }, "C", "zero is a live priority"},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(Live(), s.expected) << s.why;
    }
}

TEST_F(CameraBrainTest, CutsToTheFirstAndBlendsBetweenLaterOnes)
{
    camera->transform()->SetPosition(Vector3(0, 0, -50));
    Step();
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, -50)) << "none live: the pose stays";

    VirtualCamera* a = Virtual("A", 10, Vector3(0, 0, 0));
    a->lens.FieldOfView = 40;
    Step();
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, 0)) << "the first live camera is cut to";
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(camera->fieldOfView(), 40, 1e-4f);

    VirtualCamera* b = Virtual("B", 20, Vector3(10, 0, 0));
    b->lens.FieldOfView = 60;
    Step(); // the switch: the blend starts where the camera is
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    Step(15); // half of 0.5 s: ease in-out is half way
    // The eased curve is symmetric, so half the time is half the way: x goes from 0 to 10 and
    // reads 5, and the field of view goes from 40 to 60 and reads 50.
    EXPECT_NEAR(camera->transform()->position().x, 5, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView(), 50, 1e-3f);
    Step(15);
    EXPECT_NEAR(camera->transform()->position().x, 10, 1e-3f);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, AnInterruptedBlendCarriesOnFromTheBlendedPose)
{
    Virtual("A", 10, Vector3(0, 0, 0));
    Step();
    VirtualCamera* b = Virtual("B", 20, Vector3(10, 0, 0));
    b->SetBlendIn(1.0f);
    // The first of these steps makes the switch and the other 30 advance the blend by half a
    // second.
    Step(31); // half way through B's own one-second blend
    const float x = camera->transform()->position().x;
    EXPECT_NEAR(x, 5, 1e-3f);
    b->SetPriority(0); // back to A mid-blend
    Step();
    EXPECT_NEAR(camera->transform()->position().x, x, 1e-4f) << "no jump when the blend is interrupted";
    EXPECT_TRUE(brain->IsBlending());
    // Half a second is enough to arrive, so the way back uses A's default blend time and not the
    // one second set on B. The blend time belongs to the camera being blended to.
    Step(30);
    EXPECT_NEAR(camera->transform()->position().x, 0, 1e-3f);
}

TEST_F(CameraBrainTest, FollowsWithAnOffsetAndAimsStraightAtTheLookAtTarget)
{
    GameObject* target = Create("Target");
    target->transform()->SetPosition(Vector3(0, 0, 10));
    GameObject* follow = Create("Follow");
    follow->transform()->SetPosition(Vector3(10, 0, -10));
    // Its own position is far off on purpose: following must replace it.
    VirtualCamera* v = Virtual("V", 10, Vector3(50, 50, 50));
    v->SetFollow(follow->transform());
    v->SetFollowOffset(Vector3(-10, 0, 0));
    v->SetLookAt(target->transform());
    Step();
    // The followed position plus the offset: (10, 0, -10) + (-10, 0, 0). From there the target at
    // (0, 0, 10) lies straight ahead along z.
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, -10));
    EXPECT_EQ(camera->transform()->forward(), Vector3(0, 0, 1));
    // Now the target is level with the camera and ten units along x. One step has to turn the view
    // fully, with no lag.
    target->transform()->SetPosition(Vector3(10, 0, -10));
    Step();
    EXPECT_EQ(camera->transform()->forward(), Vector3(1, 0, 0));
}

TEST_F(CameraBrainTest, DollyPositionsAlongThePath)
{
    GameObject* pathObject = Create("Track");
    pathObject->transform()->SetPosition(Vector3(0, 1, 0));
    auto* path = pathObject->AddComponent<CameraPath>();
    // Waypoints are relative to the track object, which is raised by 1, so the expected positions
    // have y = 1. The legs are 10 and 30 long, 40 in total.
    path->SetWaypoints({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 30)});
    struct Case {
        float t;
        Vector3 expected;
    };
    // The parameter is a fraction of the length, not of the waypoint count: 0.625 x 40 = 25, which
    // is the first leg of 10 plus 15 along the second. Values outside 0 to 1 stop at the ends.
    for (Case c : {Case{0, {0, 1, 0}}, Case{0.125f, {5, 1, 0}}, Case{0.25f, {10, 1, 0}}, Case{0.625f, {10, 1, 15}},
                   Case{1, {10, 1, 30}}, Case{1.5f, {10, 1, 30}}, Case{-1, {0, 1, 0}}})
        EXPECT_EQ(path->EvaluatePosition(c.t), c.expected) << c.t;
    path->SetLooped(true);
    // Looping adds a leg back to the start, about 31.6 long, so position 1 is the first waypoint
    // again.
    EXPECT_NEAR(path->Length(), 10 + 30 + Vector3::Distance(Vector3(10, 0, 30), Vector3::zero()), 1e-3f);
    EXPECT_EQ(path->EvaluatePosition(1.0f), Vector3(0, 1, 0));

    // Opened again because the closing leg changes what a fraction means: 0.25 of the loop, about
    // 17.9, would lie on the second leg instead of at the corner.
    path->SetLooped(false);
    VirtualCamera* v = Virtual("Dolly", 10, Vector3::zero());
    v->dolly().SetPath(path);
    v->dolly().SetPathPosition(0.25f);
    Step();
    EXPECT_EQ(camera->transform()->position(), Vector3(10, 1, 0));
    EXPECT_EQ(v->transform()->position(), Vector3(10, 1, 0)) << "the virtual camera itself moves too";
}

} // namespace
