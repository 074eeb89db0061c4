/*
 * Checks that the camera manager keeps one controller active at a time, and that two of the
 * controllers place their cameras correctly. The fixture builds a manager with three controllers
 * below it, while some tests add another controller outside that tree and hand it in directly.
 * Activating a controller raises its camera to priority 1000 and drops the previous one to -1, so
 * the tests follow the switch through priorities and the manager's active controller. The
 * settings-driven camera and the dolly loop are tested without activating them.
 */
#include "core/cameras/CamerasManager.h"
#include "core/cameras/GenericCameraController.h"
#include "core/cameras/LoopCameraOnDollyTrack.h"
#include "core/cameras/VirtualCameraDetailing.h"
#include "core/cameras/VirtualCameraDetailingFoam.h"
#include "core/cameras/VirtualCameraStatic.h"
#include "tests/support/FrameDriver.h"

#include <string>
#include <vector>

using namespace Cameras;
using Engine::Testing::FrameDriver;

namespace {

class CamerasManagerTest : public FrameDriver {
protected:
    // A controller on its own child of the manager, with one virtual camera.
    template <typename T>
    T* AddStatic(const std::string& name, Engine::Transform* parent)
    {
        Engine::GameObject* go = Create(name, parent);
        auto* controller = go->AddComponent<T>();
        auto* camera = go->AddComponent<Engine::VirtualCamera>();
        // Starts at the hidden priority, so a later 1000 can only come from an activation.
        camera->SetPriority(-1);
        controller->SetVirtualCamera(camera);
        return controller;
    }

    CamerasManager* BuildManager()
    {
        // Created inactive so that the manager starts up only at SetActive, when its three
        // controllers are already in place below it.
        Engine::GameObject* root = Create("Cameras", nullptr, false);
        first = AddStatic<VirtualCameraStatic>("First", root->transform());
        generic = AddStatic<GenericCameraController>("Generic", root->transform());
        // This rig has no cameras: the tests only check which controller the look-up returns.
        foam = Create("Foam", root->transform())->AddComponent<VirtualCameraDetailingFoam>();
        auto* manager = root->AddComponent<CamerasManager>();
        root->SetActive(true);
        return manager;
    }

    VirtualCameraStatic* first = nullptr;
    GenericCameraController* generic = nullptr;
    VirtualCameraDetailingFoam* foam = nullptr;
};

TEST_F(CamerasManagerTest, OneControllerIsActiveAtATime)
{
    CamerasManager* manager = BuildManager();
    // A null parent keeps this controller out of the manager's tree, so the manager cannot find it
    // among its children.
    VirtualCameraStatic* garageView = AddStatic<VirtualCameraStatic>("GarageView", nullptr);

    manager->ActivateCamera(first);
    EXPECT_EQ(first->VirtualCamera()->priority(), 1000);
    EXPECT_TRUE(log().Contains("Activating camera: First"));

    // A controller outside the manager is handed in directly.
    manager->ActivateCamera(garageView);
    EXPECT_EQ(first->VirtualCamera()->priority(), -1);
    EXPECT_EQ(garageView->VirtualCamera()->priority(), 1000);
    EXPECT_EQ(manager->activeController(), garageView);

    // Activating the active one again leaves it active, listed once.
    manager->ActivateCamera(garageView);
    EXPECT_EQ(garageView->VirtualCamera()->priority(), 1000);
    manager->DeActivateAll();
    EXPECT_EQ(garageView->VirtualCamera()->priority(), -1);
    EXPECT_EQ(manager->activeController(), nullptr);
}

TEST_F(CamerasManagerTest, ActivateByClassMatchesTheExactClassOnly)
{
    CamerasManager* manager = BuildManager();
    manager->ActivateCamera(first);

    // The match is on the exact type, so the derived foam rig does not answer a request for its
    // base class and the result is null.
    EXPECT_EQ(manager->ActivateCamera<VirtualCameraDetailing>(), nullptr) << "the foam rig is a subclass";
    EXPECT_EQ(first->VirtualCamera()->priority(), -1) << "a failed look-up still deactivates";
    EXPECT_EQ(manager->ActivateCamera<VirtualCameraDetailingFoam>(), foam);
    EXPECT_EQ(manager->ActivateCamera<GenericCameraController>(), generic);
    EXPECT_EQ(generic->virtualCamera()->priority(), 1000);
}

TEST_F(CamerasManagerTest, ADestroyedControllerIsSkippedWhenDeactivating)
{
    CamerasManager* manager = BuildManager();
    VirtualCameraStatic* garageView = AddStatic<VirtualCameraStatic>("GarageView", nullptr);
    manager->ActivateCamera(garageView);
    // The object goes at once, while the manager still holds it as the active controller.
    // Deactivating must therefore check that a controller is alive before using it.
    Engine::DestroyImmediate(garageView->gameObject());
    manager->DeActivateAll();
    EXPECT_EQ(manager->activeController(), nullptr);
}

TEST_F(CamerasManagerTest, GenericCameraLooksFromItsSettingsOffset)
{
    BuildManager();
    Engine::GameObject* slot = Create("Slot");
    slot->transform()->SetPosition(Engine::Vector3(2.0f, 0.0f, 0.0f));
    GenericCameraSettings settings;
    settings.Offset = Engine::Vector3(0.0f, 1.0f, -3.0f);
    settings.LookAtOffset = Engine::Vector3(0.0f, 1.0f, 0.0f);
    settings.ZNear = 0.05f;
    settings.LookAt = slot->transform();
    generic->Apply(settings);
    // The slot at (2, 0, 0) plus the offset (0, 1, -3) gives (2, 1, -3). The look-at point is (2,
    // 1, 0), so the direction is (0, 0, 3), or (0, 0, 1) at unit length.
    EXPECT_EQ(generic->transform()->position(), Engine::Vector3(2.0f, 1.0f, -3.0f));
    EXPECT_EQ(generic->transform()->forward(), Engine::Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(generic->virtualCamera()->lens.NearClipPlane, 0.05f);
}

TEST_F(CamerasManagerTest, DollyLoopRunsFromStartToJustUnderOneThenRestarts)
{
    Engine::GameObject* go = Create("Dolly");
    auto* camera = go->AddComponent<Engine::VirtualCamera>();
    auto* loop = go->AddComponent<LoopCameraOnDollyTrack>();
    loop->SetVirtualCamera(camera);
    float highest = 0.0f;
    bool restarted = false;
    // 330 frames are 5.5 s at 60 frames a second, long enough for the loop to finish one run and
    // start again.
    for (int frame = 0; frame < 330; ++frame) {
        Step();
        const float position = camera->dolly().pathPosition();
        // A drop in position marks the restart. From then on the highest value is frozen, so the
        // limits below describe the first run alone.
        if (position < highest) restarted = true;
        if (!restarted) highest = std::max(highest, position);
    }
    EXPECT_TRUE(restarted);
    EXPECT_GT(highest, 0.99f);
    // The position goes back to the start without ever being seen at 1.
    EXPECT_LT(highest, 1.0f);
}

} // namespace
