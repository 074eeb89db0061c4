/*
 * Builds the camera controllers as children of one root that also carries the manager. Two of
 * them, for cleaning a car element and an interior element, are given a virtual camera here,
 * placed on the controller's own object; the others are created without one.
 */
#include "content/scenes/MainSceneCameras.h"

#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraCleaningCarElement.h"
#include "core/cameras/VirtualCameraCleaningInteriorElement.h"
#include "core/cameras/VirtualCameraDetailingFoam.h"
#include "core/cameras/VirtualCameraDetailingPressureWasher.h"
#include "core/cameras/VirtualCameraInterior.h"
#include "core/cameras/VirtualCameraInteriorGenericElement.h"
#include "core/cameras/VirtualCameraInteriorVacuum.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"

namespace Content {

namespace {

// Gives the object a virtual camera with a close near plane, so small parts can be viewed from a
// short distance without being cut away.
Engine::VirtualCamera* ViewCamera(Engine::GameObject* go, float fieldOfView)
{
    auto* camera = go->AddComponent<Engine::VirtualCamera>();
    camera->lens.FieldOfView = fieldOfView;
    camera->lens.NearClipPlane = 0.05f;
    // A priority of -1 ranks below any virtual camera at 0 or above, so this view does not take
    // over just by existing.
    camera->SetPriority(-1);
    return camera;
}

// Returns the controller so that a view camera can be added to the same object and passed to it.
template <typename T>
T* AddController(const char* name, Engine::Transform* parent)
{
    return Engine::GameObject::Create(name, parent)->AddComponent<T>();
}

} // namespace

Cameras::CamerasManager* BuildMainSceneCameras()
{
    // The manager gathers its children when the scene wakes.
    Engine::GameObject* root = Engine::GameObject::Create("Cameras");
    Engine::Transform* t = root->transform();
    AddController<Cameras::VirtualCameraDetailingFoam>("VirtualCameraDetailingFoam", t);
    AddController<Cameras::VirtualCameraDetailingPressureWasher>("VirtualCameraDetailingPressureWasher", t);
    AddController<Cameras::VirtualCameraInterior>("VirtualCameraInterior", t);
    AddController<Cameras::VirtualCameraInteriorGenericElement>("VirtualCameraInteriorGenericElement", t);
    AddController<Cameras::VirtualCameraInteriorVacuum>("VirtualCameraInteriorVacuum", t);
    auto* element = AddController<Cameras::VirtualCameraCleaningCarElement>("VirtualCameraCleaningCarElement", t);
    element->SetVirtualCamera(ViewCamera(element->gameObject(), 45.0f));
    auto* interior = AddController<Cameras::VirtualCameraCleaningInteriorElement>("VirtualCameraCleaningInteriorElement", t);
    interior->SetVirtualCamera(ViewCamera(interior->gameObject(), 50.0f));
    // Added after the children, so they are all in place whenever it wakes.
    return root->AddComponent<Cameras::CamerasManager>();
}

} // namespace Content
