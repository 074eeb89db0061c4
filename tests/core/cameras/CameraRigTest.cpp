/*
 * Drives the camera rigs through their public calls and reads the result from camera priorities,
 * where 1000 marks the camera being shown and -1 one that is not. The fixture builds cameras on
 * separate objects, with tilt controllers on request, and creates a rig of the type a test names.
 * Most rigs take the camera list first and are then activated, and listeners go on after
 * activation because activating clears them. The pointer tilt is tested by itself, without a rig.
 */
#include "core/cameras/DetailingCameraController.h"
#include "core/cameras/VirtualCameraCleaningCarMats.h"
#include "core/cameras/VirtualCameraDetailing.h"
#include "core/cameras/VirtualCameraInteriorGenericElement.h"
#include "core/cameras/VirtualCameraMultipleCameras.h"
#include "engine/core/Random.h"
#include "tests/support/FrameDriver.h"

#include <string>
#include <vector>

using namespace Cameras;
using Engine::Testing::FrameDriver;

namespace {

class CameraRigTest : public FrameDriver {
protected:
    VirtualCameraMultipleCameras::CameraList MakeCameras(int count, bool withTilt = false)
    {
        VirtualCameraMultipleCameras::CameraList cameras;
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* go = Create("View" + std::to_string(i));
            go->transform()->SetPosition(Engine::Vector3(static_cast<float>(i), 1.0f, -4.0f));
            auto* camera = go->AddComponent<Engine::VirtualCamera>();
            camera->lens.FieldOfView = 40.0f;
            // The tilt controller sits on the camera's own object, which is how a detailing rig's
            // current controller and current camera come to share one game object.
            if (withTilt) go->AddComponent<DetailingCameraController>();
            cameras.emplace_back(camera);
        }
        return cameras;
    }
    // The priority of every camera, in order.
    static std::vector<int> Priorities(const VirtualCameraMultipleCameras& rig)
    {
        std::vector<int> out;
        for (const auto& camera : rig.Cameras()) out.push_back(camera->priority());
        return out;
    }
    // The rig starts with no cameras; each test supplies its own through the rig's setters.
    template <typename T>
    T* MakeRig()
    {
        return Create("Rig")->AddComponent<T>();
    }
};

TEST_F(CameraRigTest, RigStepsThroughItsViewsAndWraps)
{
    auto* rig = MakeRig<VirtualCameraMultipleCameras>();
    rig->SetCameras(MakeCameras(3));
    rig->Activate();
    std::vector<std::string> changes;
    // Added after Activate, which drops earlier listeners, so the showing of View0 on activation
    // is not recorded.
    rig->OnCameraChanged().Add([&](Engine::VirtualCamera* camera) { changes.push_back(camera->name()); });

    struct Case {
        std::function<void()> act;
        std::vector<int> priorities;
        const char* why;
    };
    // The rows are cumulative: each action starts from the state the row above left, so moving or
    // removing one changes what the later rows expect. For example, the wrap to camera 0 works
    // only because the row before it ended on camera 2.
    const Case cases[] = {
        {[] {}, {1000, -1, -1}, "activation shows camera 0"},
        {[&] { rig->Previous(); }, {-1, -1, 1000}, "previous from 0 wraps to the last"},
        {[&] { rig->Next(); }, {1000, -1, -1}, "next from the last wraps to 0"},
        {[&] { rig->Next(); }, {-1, 1000, -1}, "next"},
        {[&] { rig->SetCurrentCamera(3); }, {-1, 1000, -1}, "index equal to the count is ignored"},
        {[&] { rig->SetCurrentCamera(-1); }, {-1, 1000, -1}, "a negative index is ignored"},
        {[&] { rig->SetCurrentCamera(rig->Cameras()[2].get()); }, {-1, -1, 1000}, "by camera"},
        {[&] { rig->DeActivate(); }, {-1, -1, -1}, "deactivated: none shown"},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(Priorities(*rig), c.priorities) << c.why;
    }
    // Only real changes are announced. The two refused indexes and the deactivation add nothing,
    // which leaves four entries.
    EXPECT_EQ(changes, (std::vector<std::string>{"View2", "View0", "View1", "View2"}));
    EXPECT_TRUE(log().Contains("Index out of bounds! Ignoring."));
    // -1 stands for no current camera, so it must not be used to index the list after
    // deactivation.
    EXPECT_EQ(rig->CurrentCameraIndex(), -1);
}

TEST_F(CameraRigTest, ActivationDropsListenersAndNewCamerasAnnounceTheirFirst)
{
    auto* rig = MakeRig<VirtualCameraMultipleCameras>();
    int stale = 0;
    rig->OnCameraChanged().Add([&](Engine::VirtualCamera*) { ++stale; });
    rig->Activate();
    EXPECT_EQ(stale, 0) << "activation clears the listeners before it shows camera 0";

    int changed = 0;
    rig->OnCameraChanged().Add([&](Engine::VirtualCamera*) { ++changed; });
    // The rig is already active but empty, so handing it four cameras shows the first at once and
    // raises one event, not four.
    rig->SetCameras(MakeCameras(4));
    EXPECT_EQ(changed, 1);
    // A fixed seed makes the random pick the same on every run.
    Engine::Random::InitState(5);
    rig->SetRandom();
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(Priorities(*rig)[static_cast<size_t>(rig->CurrentCameraIndex())], 1000);
    // The expected neighbour wraps on the count of 4: from index 3, (3 + 1) % 4 gives 0.
    EXPECT_EQ(rig->GetNextCamera(), rig->Cameras()[static_cast<size_t>((rig->CurrentCameraIndex() + 1) % 4)].get());
}

TEST_F(CameraRigTest, DetailingRigRestoresTheViewItLeaves)
{
    auto* rig = MakeRig<VirtualCameraDetailing>();
    rig->SetCameras(MakeCameras(2, true));
    rig->Activate();
    DetailingCameraController* current = rig->GetCurrent();
    ASSERT_NE(current, nullptr);
    Engine::VirtualCamera* camera = rig->GetCurrentCamera();
    EXPECT_EQ(current->gameObject(), camera->gameObject());

    // Working on the right of the screen tilts the view; leaving it snaps it back.
    current->SetInputState(true, Engine::Vector2(0.95f, 0.5f));
    // The view eases toward its tilted pose over time, so it needs frames before the rotation and
    // the field of view can be checked.
    StepSeconds(2.0);
    EXPECT_NE(camera->transform()->localRotation(), Engine::Quaternion::identity());
    EXPECT_LT(camera->lens.FieldOfView, 42.0f) << "it closes in toward the authored 40";
    // The pointer is still reported as working here, so the reset comes from leaving the view and
    // not from the input ending. The camera variable keeps pointing at the view being left.
    rig->Next();
    EXPECT_EQ(camera->transform()->localRotation(), Engine::Quaternion::identity());
    // The authored 40 plus the idle 5 gives 45.
    EXPECT_FLOAT_EQ(camera->lens.FieldOfView, 45.0f) << "the idle pose opens 5 degrees";
    rig->DeActivate();
    EXPECT_EQ(rig->GetCurrent(), nullptr);
}

TEST_F(CameraRigTest, PointerTiltHasADeadZonePerAxis)
{
    Engine::GameObject* go = Create("View");
    go->AddComponent<Engine::VirtualCamera>();
    auto* tilt = go->AddComponent<DetailingCameraController>();
    struct Case {
        Engine::Vector2 point;
        bool yaw;
        bool pitch;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, false, false},  // centre
        {{0.52f, 0.9f}, false, true},  // mostly vertical: no yaw
        {{0.9f, 0.52f}, true, false},  // mostly horizontal: no pitch
        {{0.9f, 0.9f}, true, true},
    };
    for (const Case& c : cases) {
        // No frame is stepped: the target rotation is worked out as soon as the input is set, and
        // only the movement toward it takes time.
        tilt->SetInputState(true, c.point);
        const Engine::Vector3 euler = tilt->TargetRotation().eulerAngles();
        // Euler angles may come back as 0 to 360, so DeltaAngle turns them into the shortest
        // signed turn: 359 becomes -1 and its size 1. Without it a small negative tilt would look
        // like a huge one.
        EXPECT_EQ(std::abs(Engine::Mathf::DeltaAngle(0.0f, euler.y)) > 0.01f, c.yaw) << c.point.x << "," << c.point.y;
        EXPECT_EQ(std::abs(Engine::Mathf::DeltaAngle(0.0f, euler.x)) > 0.01f, c.pitch) << c.point.x << "," << c.point.y;
        EXPECT_LE(std::abs(Engine::Mathf::DeltaAngle(0.0f, euler.y)), 2.26f);
    }
}

TEST_F(CameraRigTest, GenericElementViewShowsOneCameraOrNone)
{
    auto* view = MakeRig<VirtualCameraInteriorGenericElement>();
    auto cameras = MakeCameras(2);
    view->SetCamera(cameras[0]);
    // Replacing the camera must lower the earlier one, or two cameras would share the top
    // priority.
    view->SetCamera(cameras[1]);
    EXPECT_EQ(cameras[0]->priority(), -1);
    EXPECT_EQ(cameras[1]->priority(), 1000);
    // Null is a valid argument: it lowers the current camera and shows none.
    view->SetCamera(nullptr);
    EXPECT_EQ(cameras[1]->priority(), -1);
}

TEST_F(CameraRigTest, MatsViewRaisesOneOfItsCameras)
{
    auto* mats = MakeRig<VirtualCameraCleaningCarMats>();
    mats->SetCameras(MakeCameras(3));
    mats->SetRandomCamera();
    // The pick is random, so the test counts the raised cameras instead of expecting a certain
    // index.
    int active = 0;
    for (const auto& camera : mats->cameras()) active += camera->priority() == 1000 ? 1 : 0;
    EXPECT_EQ(active, 1);
    mats->DeActivate();
    for (const auto& camera : mats->cameras()) EXPECT_EQ(camera->priority(), -1);
}

} // namespace
