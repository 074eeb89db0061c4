/*
 * Runs the stage that puts interior elements back into the car. Entering picks a camera and builds
 * ghosts for the elements that are out; _elements, keyed by the ghost's transform, then serves the
 * touch handling, the camera choice and the clean-up. An update looks up the touched transform in
 * that map, puts the element back once the hold is through, and works out progress afresh from the
 * element states. Leaving destroys the ghosts still in the map, so an entry and its ghost must go
 * together.
 */
#include "detailing/stages/InteriorAssemblyState.h"

#include "car/Car.h"
#include "car/CarCameraPointsOfInteresest.h"
#include "car/elements/ICarInteriorElementMat.h"
#include "car/elements/ICarInteriorElementSeat.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraInterior.h"
#include "core/signals/DetailingSignals.h"
#include "core/signals/GameSignals.h"
#include "core/ui/UIManager.h"
#include "core/utils/TransformCopyUtils.h"
#include "detailing/stages/ObjectsVisibilityUtil.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/DetailingTutorialController.h"
#include "ui/gameplay/NextPreviousButtonsPanel.h"
#include "ui/gameplay/TouchOperationController.h"

#include <algorithm>
#include <set>

namespace Detailing::DetailingStates {

using namespace Cars::CarElements;
using Core::Signals::ChangeDetailingCameraViewSignal;

// Collects the cameras whose points of interest include a mat when mats are to be cleaned, then
// those with a seat when seats are. The result is empty without a car or job, when neither
// cleaning is enabled, or when one camera lacks its points of interest; OnEnterState then lets the
// rig choose at random.
std::vector<Engine::VirtualCamera*> InteriorAssemblyState::CameraPool() const
{
    std::vector<Engine::VirtualCamera*> pool;
    const Cars::Car* car = TargetCar.get();
    if (!car || !TargetGameJob)
        return pool;
    for (const auto& camera : car->InteriorCameras())
        if (!camera || !camera->GetComponent<Cars::CarCameraPointsOfInteresest>()) {
            Engine::Log::Info("All cameras has to have <color=yellow>CarCameraPointsOfInteresent<color> objects in order to use "
                              "this system.");
            return pool;
        }
    // A camera that has both a mat and a seat enters the pool once, so it gets no double weight in
    // the random pick.
    std::set<Engine::VirtualCamera*> added;
    const auto addCamerasWith = [&](auto kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        for (const auto& camera : car->InteriorCameras())
            if (camera->GetComponent<Cars::CarCameraPointsOfInteresest>()->ObjectExists<T>() && added.insert(camera.get()).second)
                pool.push_back(camera.get());
    };
    if (TargetGameJob->CleanMats.Enable)
        addCamerasWith(static_cast<ICarInteriorElementMat*>(nullptr));
    if (TargetGameJob->CleanSeats.Enable)
        addCamerasWith(static_cast<ICarInteriorElementSeat*>(nullptr));
    return pool;
}

void InteriorAssemblyState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    Cars::Car* car = TargetCar.get();
    if (car)
        car->OpenDoors();
    Completed = false;
    Progress = 0.0f;
    const std::vector<Engine::VirtualCamera*> pool = CameraPool();
    _cameraInterior = _camerasManager ? _camerasManager->ActivateCamera<Cameras::VirtualCameraInterior>() : nullptr;
    if (_cameraInterior && car) {
        _cameraInterior->SetCameras(car->InteriorCameras());
        if (pool.empty()) {
            _cameraInterior->SetRandom();
        } else {
            Engine::Log::Info("Selecting random camera, pool size: " + std::to_string(pool.size()));
            _cameraInterior->SetCurrentCamera(pool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))]);
        }
    }
    if (_uiManager)
        _uiManager->Show<UI::NextPreviousButtonsPanel>();
    if (_signalBus)
        _signalBus->Subscribe<ChangeDetailingCameraViewSignal>(this, &InteriorAssemblyState::OnChangeDetailingCameraView);
    UpdateNextPreviousButtons(_cameraInterior.get());
    // The ghosts must exist before the hint is set up, as it takes its objects from _elements.
    CreateElementsPreviews();
    if (_detailingTutorialController) {
        Tutorial::TutorialObjects ghosts;
        for (const auto& [ghost, element] : _elements)
            ghosts.emplace_back(ghost->gameObject());
        _detailingTutorialController->SetTutorial(Tutorial::ETutorial::InteriorAssembly, nullptr, std::move(ghosts));
    }
}

// Refills the map with one ghost per element that is not assembled and has both a mesh filter and
// a renderer. The ghost takes over the source's layer and collider because OnUpdate finds it by a
// ray on the interior element layer.
void InteriorAssemblyState::CreateElementsPreviews()
{
    _elements.clear();
    Cars::Car* car = TargetCar.get();
    if (!car)
        return;
    for (ICarInteriorElement* element : car->InteriorElements) {
        if (element->State() == ECarInteriorElementState::Assembled)
            continue;
        Engine::GameObject* source = element->Transform()->gameObject();
        const auto* filter = source->GetComponent<Engine::MeshFilter>();
        const auto* renderer = source->GetComponent<Engine::MeshRenderer>();
        if (!filter || !renderer) {
            Engine::Log::Error("Interior Element has no MeshFilter and/or MeshRender attached to it. Element: " + source->name());
            continue;
        }
        auto* ghost = Engine::GameObject::Create("");
        ghost->SetLayer(source->layer());
        // Only the first collider kind found is copied, in the order mesh, box, sphere.
        if (const auto* mesh = source->GetComponent<Engine::MeshCollider>()) {
            ghost->AddComponent<Engine::MeshCollider>()->SetSharedMesh(mesh->sharedMesh());
        } else if (const auto* box = source->GetComponent<Engine::BoxCollider>()) {
            auto* copy = ghost->AddComponent<Engine::BoxCollider>();
            copy->center = box->center;
            copy->size = box->size;
        } else if (const auto* sphere = source->GetComponent<Engine::SphereCollider>()) {
            auto* copy = ghost->AddComponent<Engine::SphereCollider>();
            copy->center = sphere->center;
            copy->radius = sphere->radius;
        }
        ghost->AddComponent<Engine::MeshFilter>()->SetSharedMesh(filter->sharedMesh());
        // The preview material fills each slot of the source: 3 shared materials give a list of 3
        // entries.
        Engine::MeshRenderer::MaterialList materials(renderer->sharedMaterials().size(), _objectPreviewMaterial);
        ghost->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
        ::Utils::TransformCopyUtils::RestoreTransform(*ghost->transform(), element->OriginalTransformState());
        // Keyed by the ghost's transform because that is what the touch ray gives back in
        // OnUpdate.
        _elements[ghost->transform()] = element;
    }
}

void InteriorAssemblyState::OnUpdate()
{
    ADetailingState::OnUpdate();
    bool holding = false;
    if (Engine::Transform* touched = TouchedTransform(1 << Core::AppConstants::InteriorElementLayerIndex, RayLength)) {
        const auto found = _elements.find(touched);
        if (found != _elements.end()) {
            // Set for a touch on any ghost, before the hold is through, since it drives the sound;
            // the element goes back only when Proceed returns true.
            holding = true;
            if (_touchOperationController && _touchOperationController->Proceed()) {
                ICarInteriorElement* element = found->second;
                if (_signalBus)
                    _signalBus->Fire(Detailing::Signals::InteriorElementAssembledSignal{});
                // InteriorDisassemblyState deactivates its listed objects when it is left, so the
                // element is switched on again before it is put back.
                element->Transform()->gameObject()->SetActive(true);
                element->Assembly(true);
                // The entry goes first: the element is put back once.
                _elements.erase(found);
                Engine::Destroy(touched->gameObject());
                // Runs after the erase, so the ghost just finished no longer counts as something
                // to look for.
                ChangeCameraToNextVisibleItem();
            }
        }
    }
    UpdateHoldSound(holding);
    const Cars::Car* car = TargetCar.get();
    const auto& all = car ? car->InteriorElements : std::vector<ICarInteriorElement*>{};
    const auto assembled = std::count_if(all.begin(), all.end(), [](ICarInteriorElement* e) {
        return e->State() == ECarInteriorElementState::Assembled;
    });
    // Measured over all the car's elements, not just the ghosts: with 4 elements and 1 of them
    // out, the stage starts at 0.75 and reaches 1 when that one is back. An empty list, or no car,
    // counts as done.
    Progress = all.empty() ? 1.0f : static_cast<float>(assembled) / static_cast<float>(all.size());
    Completed = Progress >= 1.0f;
}

// Keeps the view while the current camera sees a ghost, else switches to the first other camera in
// list order that sees one. With no ghosts left, or none visible from any camera, the view stays.
void InteriorAssemblyState::ChangeCameraToNextVisibleItem()
{
    if (!_cameraInterior)
        return;
    std::vector<Engine::Transform*> ghosts;
    // The mask starts with layer 0 and the car interior layer and gains the layer of each active
    // ghost: a ghost on layer 5 adds 1 << 5, which is 32.
    int layerMask = 1 | (1 << Core::AppConstants::CarInteriorLayerIndex);
    for (const auto& [ghost, element] : _elements)
        if (ghost->gameObject()->activeSelf()) {
            ghosts.push_back(ghost);
            layerMask |= 1 << ghost->gameObject()->layer();
        }
    if (ghosts.empty())
        return;
    const int current = _cameraInterior->CurrentCameraIndex();
    Engine::Log::Info("Check current camera: " + std::to_string(current));
    if (const Engine::VirtualCamera* camera = _cameraInterior->GetCurrentCamera())
        if (Utils::ObjectsVisibilityUtil::IsAnyObjectVisibleByCamera(*camera, ghosts, layerMask))
            return;
    const auto& cameras = _cameraInterior->Cameras();
    for (int index = 0; index < static_cast<int>(cameras.size()); ++index) {
        if (index == current || !cameras[static_cast<std::size_t>(index)])
            continue;
        Engine::Log::Info("Check camera index: " + std::to_string(index));
        if (Utils::ObjectsVisibilityUtil::IsAnyObjectVisibleByCamera(*cameras[static_cast<std::size_t>(index)], ghosts, layerMask)) {
            _cameraInterior->SetCurrentCamera(index);
            return;
        }
    }
}

void InteriorAssemblyState::OnChangeDetailingCameraView(const ChangeDetailingCameraViewSignal& signal)
{
    TurnInteriorView(_cameraInterior.get(), signal.Next);
}

void InteriorAssemblyState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    if (_detailingTutorialController)
        _detailingTutorialController->Exit();
    if (_signalBus)
        _signalBus->Unsubscribe<ChangeDetailingCameraViewSignal>(this, &InteriorAssemblyState::OnChangeDetailingCameraView);
    // A hold may still be under way when the stage ends, so the sound is stopped here.
    UpdateHoldSound(false);
    // Ghosts left over (a skipped stage) go with it.
    for (const auto& [ghost, element] : _elements)
        Engine::Destroy(ghost->gameObject());
    _elements.clear();
    if (Cars::Car* car = TargetCar.get())
        car->CloseDoors();
}

// Has the car put its elements back and leaves _elements alone; the remaining ghosts go in
// OnLeaveState.
void InteriorAssemblyState::Skip()
{
    if (Cars::Car* car = TargetCar.get())
        car->AssemblyCleanableInteriorElements();
    Progress = 1.0f;
}

} // namespace Detailing::DetailingStates
